// Analytics records as OpenTelemetry log records, in the JSON encoding of
// OTLP over HTTP: whoever runs many devices points them at the collector
// they already run, which forwards the records to any backend.
#pragma once

#include <string>
#include <string_view>

#include "reporting/clients/analytics_record.h"

namespace lullabo {

// An ExportLogsServiceRequest: one resource (the app's name and `app_version`, no
// host, user or device attribute), one scope, one log record per record with
// the event's name as its body and as "event.name". No session number: it
// would link one device's sessions together at the collector.
std::string otlp_logs_body(const AnalyticsRecords& records, std::string_view app_version);

// Where a collector whose base address is `base` takes logs: base + "/v1/logs".
std::string otlp_logs_endpoint(std::string_view base);

}  // namespace lullabo
