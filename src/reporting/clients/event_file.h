// The analytics records kept on the device, one JSON object a line:
//   {"time":"2026-12-23T18:04:05Z","session":3,"event":"Android: ox Song Started."}
// Lines are only ever appended, each batch in one write; a write that fails
// part way (a full disk, a size limit) is cut back so that only whole lines
// stay, and a part of a line found at the end (from a crash, or a disk that
// filled up under another program) is cut off before the next batch, with a
// note. When a batch would take the file past its cap, the file becomes
// events.jsonl.1 (replacing an older one) and a fresh one begins, so the two
// together never hold much more than twice the cap.
//
// The file is the app's own: a link, a FIFO, a device or a folder in its
// place is refused, never followed or waited on, and so is a link in place of
// the app's folder. Folders are made with mode 0700, the file with 0600.
// Instances that run at once take turns on the folder (an advisory lock),
// so each numbers its session after the newest one kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "reporting/clients/analytics_record.h"

namespace lullabo {

class EventFile {
 public:
  static constexpr const char* kFileName = "events.jsonl";
  static constexpr const char* kOlderSuffix = ".1";
  static constexpr std::uintmax_t kCapBytes = 512 * 1024;

  // `floor`: the folder above the file's that must already be there (see
  // make_private_dirs); empty: only the file's own folder may be made.
  explicit EventFile(std::filesystem::path path, std::uintmax_t cap = kCapBytes, std::filesystem::path floor = {})
      : path_(std::move(path)), cap_(cap), floor_(std::move(floor)) {}

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path older_path() const { return path_.string() + kOlderSuffix; }
  // The session of the newest whole line kept, 0 if none can be read.
  int last_session() const;

  struct Written {
    std::string fault;  // "" when the lines were written, else what went wrong
    std::string note;   // "" unless a part of a line was cut off the end first
  };
  // Numbers the records (`session`: the run's session so far, none until the
  // first batch, which counts on from the newest kept) and appends them.
  Written append(AnalyticsRecords& records, std::optional<int>& session);

  static std::string line(const AnalyticsRecord& record);
  // Sets each record's session: a session.start begins the next one.
  static void number(AnalyticsRecords& records, int& session);
  // The session after `s`: past the largest number, 1 again.
  static int next_session(int s);

 private:
  std::filesystem::path path_;
  std::uintmax_t cap_;
  std::filesystem::path floor_;
};

}  // namespace lullabo
