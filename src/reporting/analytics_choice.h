// The analytics client a run of the app gets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/event_loop.h"
#include "reporting/reporting.h"

namespace lullabo {

// With reporting built in (LULLABO_REPORTING) and `wanted` (no
// --no-reporting), the first-party client: events kept in the XDG state
// folder and sent to the build's collector if it names one; its one-off
// failure lines reach the debug output through `loop`. Otherwise a client
// that keeps, writes and sends nothing.
// Without `threads` (a backend that has none) the client writes and sends in tasks of `loop`.
std::unique_ptr<AnalyticsClient> make_analytics(EventLoop& loop, bool wanted, std::string_view app_version,
                                                bool threads = true);

// Debug lines from any thread, written on the event thread at its next turn.
std::function<void(const std::string&)> debug_lines_through(EventLoop& loop);

}  // namespace lullabo
