// The social network's SDK as the app uses it: a bridge with a version,
// initialisation with the application id, login-state events the SDK may
// send, and named app events. The app never asks for a login or a permission.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lullabo {

enum class SocialEventKind {
  kLoggedIn,
  kLoggedOut,
  kLoginCancelled,
  kLoginFailed,
  kReadPermissionsUpdated,
  kPublishPermissionsUpdated,
  kReadPermissionsFailed,
  kPublishPermissionsFailed,
};

inline constexpr SocialEventKind kSocialEventKinds[] = {
    SocialEventKind::kLoggedIn,
    SocialEventKind::kLoggedOut,
    SocialEventKind::kLoginCancelled,
    SocialEventKind::kLoginFailed,
    SocialEventKind::kReadPermissionsUpdated,
    SocialEventKind::kPublishPermissionsUpdated,
    SocialEventKind::kReadPermissionsFailed,
    SocialEventKind::kPublishPermissionsFailed,
};

// A login-state event. The failure fields are filled for the failed kinds,
// the permissions for the permission kinds.
struct SocialEvent {
  SocialEventKind kind = SocialEventKind::kLoggedOut;
  std::string error_message;
  bool notify_user = false;
  std::string error_category;
  std::vector<std::string> permissions;
};

class SocialSdk {
 public:
  using Listener = std::function<void(const SocialEvent&)>;
  virtual ~SocialSdk() = default;
  // Whether the SDK exists on this platform at all.
  virtual bool supported_on_platform() const = 0;
  virtual void create_bridge() = 0;
  virtual std::string bridge_version() const = 0;
  // Whether this device can reach the social network through the SDK.
  virtual bool supported_on_device() const = 0;
  virtual void init(std::string_view app_id) = 0;
  virtual void add_listener(SocialEventKind kind, Listener listener) = 0;
  virtual void log_app_event(std::string_view name) = 0;
  virtual std::vector<std::string> declined_permissions() const = 0;
  virtual bool permission_granted(std::string_view permission) const = 0;
};

// The desktop has no social SDK: it says so, its bridge has a version text,
// and everything else does nothing. No event ever comes from it.
class DesktopSocialSdk final : public SocialSdk {
 public:
  static constexpr std::string_view kBridgeVersion = "desktop-none-1";
  bool supported_on_platform() const override { return false; }
  void create_bridge() override {}
  std::string bridge_version() const override { return std::string(kBridgeVersion); }
  bool supported_on_device() const override { return false; }
  void init(std::string_view) override {}
  void add_listener(SocialEventKind, Listener) override {}
  void log_app_event(std::string_view) override {}
  std::vector<std::string> declined_permissions() const override { return {}; }
  bool permission_granted(std::string_view) const override { return false; }
};

}  // namespace lullabo
