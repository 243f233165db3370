// Feeds arbitrary bytes to the app as a command script (--script): the
// parser must refuse it in one line or the app must carry it out, headless on
// the virtual clock, without crashing or hanging. Scripts that would write a
// shot (anywhere on the machine) or wait for long are only parsed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_app.h"
#include "platform/host/script.h"

namespace {

constexpr double kMostSecondsRun = 90;  // of app time, waits and drags together

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const lullabo::ParsedScript parsed = lullabo::parse_script(text, "fuzz.script");
  if (!parsed.error.empty()) return 0;
  double seconds = 0;
  for (const lullabo::ScriptCommand& c : parsed.script.commands) {
    if (c.kind == lullabo::ScriptCommand::Kind::kShot) return 0;
    seconds += c.seconds;
  }
  if (seconds > kMostSecondsRun) return 0;
  const auto file = lullabo::fuzz::scratch() / "run.script";
  lullabo::fuzz::write_file(file, data, size);
  lullabo::fuzz::run_app({"--headless", "--size", "320x200", "--script", file.string()});
  return 0;
}
