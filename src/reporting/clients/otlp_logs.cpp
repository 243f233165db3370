/*
 * Builds the JSON text of an OTLP log export and the address it goes to. The body grows from the
 * inside out: records become log records, which go into one scope, which goes into one resource.
 */
#include "reporting/clients/otlp_logs.h"

#include <nlohmann/json.hpp>

namespace lullabo {
namespace {

using nlohmann::json;

constexpr const char* kServiceName = "lullabo";
constexpr const char* kScopeName = "lullabo.reporting";
constexpr const char* kLogsPath = "/v1/logs";
// OpenTelemetry's severity number and text for plain information.
constexpr int kSeverityInfo = 9;
constexpr const char* kSeverityInfoText = "INFO";

json string_attribute(const char* key, std::string_view value) {
  // In nlohmann's brace syntax, a list made up of pairs that begin with a string becomes an
  // object, so this is an object with "key" and "value".
  return {{"key", key}, {"value", {{"stringValue", value}}}};
}

json log_record(const AnalyticsRecord& r) {
  // 64-bit integers are decimal strings in OTLP's JSON encoding.
  const std::string ns = std::to_string(r.unix_ns);
  return {{"timeUnixNano", ns},
          {"observedTimeUnixNano", ns},
          {"severityNumber", kSeverityInfo},
          {"severityText", kSeverityInfoText},
          {"body", {{"stringValue", r.event}}},
          {"attributes", {string_attribute("event.name", r.event)}}};
}

}  // namespace

std::string otlp_logs_body(const AnalyticsRecords& records, std::string_view app_version) {
  // Starts as an array, not null, so that an empty batch still gives "logRecords": [].
  json logs = json::array();
  for (const AnalyticsRecord& r : records) logs.push_back(log_record(r));
  const json resource = {
      {"attributes",
       {string_attribute("service.name", kServiceName), string_attribute("service.version", app_version)}}};
  const json scope_logs = {{"scope", {{"name", kScopeName}, {"version", std::string(app_version)}}},
                           {"logRecords", logs}};
  // dump() throws on text that is not valid UTF-8, so event names and the version must be UTF-8.
  return json{{"resourceLogs", {{{"resource", resource}, {"scopeLogs", {scope_logs}}}}}}.dump();
}

// Trailing slashes go first, so a base with none, one or two gives the same address.
std::string otlp_logs_endpoint(std::string_view base) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  return std::string(base) + kLogsPath;
}

}  // namespace lullabo
