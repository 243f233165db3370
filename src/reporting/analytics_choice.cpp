/*
 * Picks the analytics client for a run and fills in its options: a first-party client if reporting
 * is built in and wanted, else one that does nothing.
 */
#include "reporting/analytics_choice.h"

#include "platform/debug.h"
#if LULLABO_REPORTING
#include "platform/xdg.h"
#include "reporting/clients/first_party_analytics.h"
#endif

namespace lullabo {

std::function<void(const std::string&)> debug_lines_through(EventLoop& loop) {
  // The loop is captured by reference and must outlive the returned function; the line is copied
  // into the task.
  return [&loop](const std::string& line) { loop.post_from_any_thread([line] { debug_line(line); }); };
}

std::unique_ptr<AnalyticsClient> make_analytics([[maybe_unused]] EventLoop& loop, [[maybe_unused]] bool wanted,
                                                [[maybe_unused]] std::string_view app_version,
                                                [[maybe_unused]] bool threads) {
#if LULLABO_REPORTING
  if (wanted) {
    FirstPartyAnalytics::Options o;
    // Without a state folder event_file stays unset, and the client numbers its sessions in
    // memory.
    if (auto folder = app_folder(XdgFolder::kState)) {
      o.event_file = *folder / EventFile::kFileName;
      o.event_floor = app_folder_floor(XdgFolder::kState).value_or(std::filesystem::path());
    }
    o.collector_url = kCollectorUrl;
    o.app_version = std::string(app_version);
    o.report = debug_lines_through(loop);
    // This one writes directly, because a line posted during shutdown might never get its turn on
    // the loop.
    o.report_at_exit = [](const std::string& line) { debug_line(line); };
    if (!threads) o.deliver_on = &loop;
    return std::make_unique<FirstPartyAnalytics>(std::move(o));
  }
#endif
  return std::make_unique<NoAnalytics>();
}

}  // namespace lullabo
