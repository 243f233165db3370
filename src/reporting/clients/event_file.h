// The analytics records kept on the device, one JSON object a line:
//   {"time":"2026-12-23T18:04:05Z","session":3,"event":"Android: ox Song Started."}
// Lines are only ever appended. When a batch would take the file past its
// cap, the file becomes events.jsonl.1 (replacing an older one) and a fresh
// one begins, so the two together never hold much more than twice the cap.
// Folders are made with mode 0700, the files with 0600.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "reporting/clients/analytics_record.h"

namespace lullabo {

class EventFile {
 public:
  static constexpr const char* kFileName = "events.jsonl";
  static constexpr const char* kOlderSuffix = ".1";
  static constexpr std::uintmax_t kCapBytes = 512 * 1024;

  explicit EventFile(std::filesystem::path path, std::uintmax_t cap = kCapBytes)
      : path_(std::move(path)), cap_(cap) {}

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path older_path() const { return path_.string() + kOlderSuffix; }
  // The session of the newest line kept, 0 if none can be read.
  int last_session() const;
  // "" when the lines were written, else what went wrong.
  std::string append(const AnalyticsRecords& records);

  static std::string line(const AnalyticsRecord& record);

 private:
  std::filesystem::path path_;
  std::uintmax_t cap_;
};

}  // namespace lullabo
