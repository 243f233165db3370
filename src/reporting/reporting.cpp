/*
 * Passes the app's own events to an analytics client and a social SDK, and turns the SDK's login
 * events into debug lines. start() sets up the SDK, registers the listeners and then opens the
 * session. What goes to the two services is gated by recording(); debug lines are written either
 * way. in_session_ and started_ let the switch be turned at any time without opening a second
 * session.
 */
#include "reporting/reporting.h"

#include "platform/debug.h"

namespace lullabo {
namespace {

std::string list(const std::vector<std::string>& items) {
  std::string out = "[";
  // A size above 1 means something already follows the bracket: "a" and "b" give "[a, b]", no
  // items give "[]".
  for (const std::string& s : items) out += (out.size() > 1 ? ", " : "") + s;
  return out + "]";
}

std::string yes_no(bool b) { return b ? "yes" : "no"; }

std::string failure(const SocialEvent& e) {
  return e.error_message + ", notify user: " + yes_no(e.notify_user) + ", category: " + e.error_category;
}

}  // namespace

// Both services are held by reference, so the caller's objects must outlive this one; without
// `social`, the reference is to the member desktop_.
Reporting::Reporting(AnalyticsClient& analytics, SocialSdk* social, ReportingSettings settings)
    : analytics_(analytics), social_(social ? *social : desktop_), settings_(std::move(settings)) {}

void Reporting::start() {
  if (!social_.supported_on_platform()) log("Social SDK is not supported on this platform");
  social_.create_bridge();
  log("Social SDK bridge version " + social_.bridge_version());
  if (settings_.social_app_id == ReportingSettings::kSocialAppIdPlaceholder) {
    log("Set the social application id (LULLABO_SOCIAL_APP_ID) to initialise the social SDK");
  } else if (!social_.supported_on_device()) {
    log("The social network is not supported on this device");
  } else {
    log("Initialising the social SDK");
    social_.init(settings_.social_app_id);
    log("Social SDK initialised, bridge version " + social_.bridge_version());
  }
  // The listeners capture `this`, so the SDK must send no event once this object is gone.
  for (SocialEventKind kind : kSocialEventKinds)
    social_.add_listener(kind, [this](const SocialEvent& e) { onFacebookEvent(e); });
  log("Sending example custom app event ...");
  if (recording()) social_.log_app_event(kAppStartedEvent);
  // Set even when recording is off, so that set_recording(true) can later open the session that
  // startSession() skips here.
  started_ = true;
  startSession();
  logEvent(kStartedText);
}

void Reporting::startSession() {
  if (!recording()) return;
  analytics_.start_session(settings_.analytics_key);
  in_session_ = true;
}

void Reporting::endSession() {
  // With recording off the session is left open and in_session_ stays true, so switching on again
  // carries on in it.
  if (!recording()) return;
  analytics_.end_session();
  in_session_ = false;
}

void Reporting::logEvent(std::string_view text) {
  // For example, kStartedText is recorded as "Android: Lullabo App started."
  if (recording()) analytics_.log_event(std::string(kEventPrefix) + std::string(text));
}

void Reporting::set_recording(bool on) {
  recording_ = on;
  // Off and on in mid-session starts nothing new, as in_session_ is still true. If start() ran
  // with the switch off, it is false and the session begins here.
  if (on && started_ && !in_session_) startSession();
}

void Reporting::log(std::string_view text) { debug_line(text); }

void Reporting::song_started(int index) {
  // An index outside 0 to 9 is ignored. The cast keeps the comparison signed.
  if (recording() && index >= 0 && index < int(kSongStartedEvents.size()))
    social_.log_app_event(kSongStartedEvents[index]);
}

void Reporting::onFacebookEvent(const SocialEvent& e) {
  const std::string friends =
      std::string(kFriendsPermission) + " granted: " + yes_no(social_.permission_granted(kFriendsPermission));
  // There is no default case, so a compiler that checks switches over enums can point out a kind
  // added without a line here.
  switch (e.kind) {
    case SocialEventKind::kLoggedIn:
      return log("Social login, bridge version " + social_.bridge_version() + ", declined permissions " +
                 list(social_.declined_permissions()) + ", " + friends);
    case SocialEventKind::kLoggedOut: return log("Social logout");
    case SocialEventKind::kLoginCancelled: return log("Social login cancelled");
    case SocialEventKind::kLoginFailed: return log("Social login failed: " + failure(e));
    case SocialEventKind::kReadPermissionsFailed:
    case SocialEventKind::kPublishPermissionsFailed:
      return log(std::string(e.kind == SocialEventKind::kReadPermissionsFailed ? "Social read" : "Social publish") +
                 " permissions failed: " + failure(e) + ", permissions " + list(e.permissions) + ", " + friends);
    case SocialEventKind::kReadPermissionsUpdated:
    case SocialEventKind::kPublishPermissionsUpdated:
      return log(std::string(e.kind == SocialEventKind::kReadPermissionsUpdated ? "Social read" : "Social publish") +
                 " permissions updated: " + list(e.permissions) + ", " + friends);
  }
}

}  // namespace lullabo
