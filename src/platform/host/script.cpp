/*
 * Turns script text into a list of commands, stopping at the first fault. read_script loads the
 * file and hands its text to parse_script, which takes off one line at a time, splits it into
 * words and picks a branch by the first word. Each branch checks its arguments and fills in one
 * command. A fault goes into the result's error, while the commands gathered before it stay in the
 * list, so a caller must look at the error first.
 */
#include "platform/host/script.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "platform/number.h"
#include "platform/safe_file.h"

namespace lullabo {
namespace {

// Splits at runs of white space and knows no quoting, so a name or file containing a space cannot
// be written in a script.
std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A run's longest wait: longer is a slip of the finger (a wait of 3600000 for 3600).
constexpr double kMaxWaitSeconds = 24 * 60 * 60;
// A drag is a gesture: a step a frame for at most a minute.
constexpr double kMaxDragSeconds = 60;
// Taps and drags land on the screen or near it (a screen is at most 16384 a side).
constexpr double kMaxCoordinate = 1e6;

// Tests absolute values, so points left of or above the corner pass too.
bool on_or_near_screen(Point p) { return std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate; }

// An infinite or NaN value is refused although v already holds it, so v counts only when this
// returns true. The range checks that follow can then rely on finite numbers.
bool to_number(const std::string& s, double& v) {
  const std::optional<double> n = parse_number(s);
  if (n) v = *n;
  return n && std::isfinite(v);
}

// Commands that take no arguments.
std::optional<ScriptCommand::Kind> bare_command(const std::string& verb) {
  using Kind = ScriptCommand::Kind;
  static constexpr std::pair<std::string_view, Kind> kBare[] = {
      {"draw", Kind::kDraw}, {"memory", Kind::kMemory}, {"deactivate", Kind::kDeactivate}, {"quit", Kind::kQuit}};
  for (const auto& [name, kind] : kBare)
    if (name == verb) return kind;
  return std::nullopt;
}

}  // namespace

ParsedScript parse_script(std::string_view text, const std::string& file) {
  ParsedScript out;
  out.script.file = file;
  int line_no = 0;
  while (!text.empty() && out.error.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // The last line may lack its newline: find then gives npos, and emptying the text ends the
    // loop. A closing newline adds no extra line.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++line_no;
    // The cut is made before the words are split and applies inside a word as well: "shot a#1.png"
    // asks for the file "a".
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string> w = words(line);
    if (w.empty()) continue;
    // Each use is followed by continue, which skips the push_back below; the loop then ends
    // because the error is set.
    auto fail = [&](const std::string& what) { out.error = file + ":" + std::to_string(line_no) + ": " + what; };
    ScriptCommand c;
    c.line = line_no;
    const std::string& verb = w[0];
    const size_t args = w.size() - 1;
    if (verb == "wait") {
      if (args != 1 || !to_number(w[1], c.seconds) || c.seconds < 0) {
        fail("wait needs one number of seconds, not negative");
        continue;
      }
      // For example, "wait 3600000" exceeds 86400 and is refused.
      if (c.seconds > kMaxWaitSeconds) {
        fail("wait " + w[1] + " is longer than a day (" + std::to_string(int(kMaxWaitSeconds)) + " seconds)");
        continue;
      }
      c.kind = ScriptCommand::Kind::kWait;
    } else if (verb == "tap") {
      if (args == 2 && to_number(w[1], c.point.x) && to_number(w[2], c.point.y)) {
        if (!on_or_near_screen(c.point)) {
          fail("tap X Y must lie within " + std::to_string(int(kMaxCoordinate)) + " pixels of the screen's corner");
          continue;
        }
        c.kind = ScriptCommand::Kind::kTapPoint;
      } else if (args == 1) {
        // A single argument is a name even if it looks like a number: "tap 5" seeks an object
        // called 5.
        c.kind = ScriptCommand::Kind::kTapName;
        c.text = w[1];
      } else {
        fail("tap needs X Y or a NAME");
        continue;
      }
    } else if (verb == "drag") {
      if (args != 5 || !to_number(w[1], c.point.x) || !to_number(w[2], c.point.y) || !to_number(w[3], c.to.x) ||
          !to_number(w[4], c.to.y) || !to_number(w[5], c.seconds) || c.seconds < 0) {
        fail("drag needs X1 Y1 X2 Y2 and a number of seconds, not negative");
        continue;
      }
      if (c.seconds > kMaxDragSeconds) {
        fail("drag " + w[5] + " is longer than a minute (" + std::to_string(int(kMaxDragSeconds)) + " seconds)");
        continue;
      }
      if (!on_or_near_screen(c.point) || !on_or_near_screen(c.to)) {
        fail("drag X1 Y1 X2 Y2 must lie within " + std::to_string(int(kMaxCoordinate)) +
             " pixels of the screen's corner");
        continue;
      }
      c.kind = ScriptCommand::Kind::kDrag;
    } else if (verb == "shot") {
      if (args != 1) {
        fail("shot needs one FILE.png");
        continue;
      }
      c.kind = ScriptCommand::Kind::kShot;
      c.text = w[1];
    } else if (const auto bare = bare_command(verb)) {
      if (args != 0) {
        fail(verb + " takes nothing after it");
        continue;
      }
      c.kind = *bare;
    } else {
      fail("unknown command \"" + verb + "\" (wait, tap, drag, shot, draw, memory, deactivate, quit)");
      continue;
    }
    out.script.commands.push_back(std::move(c));
  }
  return out;
}

ParsedScript read_script(const std::string& file) {
  ParsedScript out;
  std::error_code ec;
  // With ec given, a missing path yields false here instead of throwing, and read_capped then
  // reports the failure.
  if (std::filesystem::is_directory(file, ec)) {
    out.error = file + ": is a folder, not a script";
    return out;
  }
  const FileText read = read_capped(file, kMaxScriptBytes);
  if (!read.text) {
    out.error = file + ": cannot be read" + (read.fault.empty() ? "" : " (" + read.fault + ")");
    return out;
  }
  return parse_script(*read.text, file);
}

}  // namespace lullabo
