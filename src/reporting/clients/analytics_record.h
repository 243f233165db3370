// One analytics record as the device keeps it and a collector receives it:
// when, in which session of this device's history, and the event's name.
// Nothing else: no user, device, network or hardware identifier, no key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lullabo {

struct AnalyticsRecord {
  std::int64_t unix_ns = 0;  // wall-clock time
  int session = 0;           // 1 for the first session the event file saw, then counting on
  std::string event;
  bool operator==(const AnalyticsRecord&) const = default;
};

using AnalyticsRecords = std::vector<AnalyticsRecord>;

// The records of a session's start and end, under OpenTelemetry's event names.
inline constexpr const char* kSessionStartEvent = "session.start";
inline constexpr const char* kSessionEndEvent = "session.end";

}  // namespace lullabo
