/*
 * Turns sung lines into phones by running the festival program as a child process and parsing the
 * text it prints. festival_phones strips each line to plain words, builds one Scheme program from
 * them all and names the cache entry by a hash. Only a cache miss starts Festival; stored and
 * fresh output then go through the same parser and line count check.
 */
#include "voice/festival_phones.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "content/file_util.h"

namespace lullabo::voice {

namespace {

constexpr std::uint64_t kFnvOffset = 1469598103934665603ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

// Passing an earlier result as h continues that hash over a second text. The product wraps modulo
// 2^64.
std::uint64_t fnv1a(const std::string& s, std::uint64_t h = kFnvOffset) {
  for (unsigned char c : s) h = (h ^ c) * kFnvPrime;
  return h;
}

std::string run_festival(const std::string& program, const std::filesystem::path& tmp) {
  content::write_if_changed(tmp, program);
  // Standard error joins the output so that a failure's exception carries Festival's own message.
  FILE* pipe = popen(("festival --batch '" + tmp.string() + "' 2>&1").c_str(), "r");
  if (!pipe) throw std::runtime_error("voice: cannot start festival");
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  const int status = pclose(pipe);
  // Removed before the status check, so a failed run leaves no program file behind either.
  std::filesystem::remove(tmp);
  if (status != 0) throw std::runtime_error("voice: festival failed:\n" + out);
  return out;
}

}  // namespace

std::string words_for_festival(const std::string& line) {
  std::string out;
  // A run of other characters becomes one space, with none at either end: "Hush, baby!" gives
  // "Hush baby".
  for (char c : line) {
    const bool keep = std::isalpha(static_cast<unsigned char>(c)) || c == '\'';
    if (keep) out += c;
    else if (!out.empty() && out.back() != ' ') out += ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<PhoneLine> parse_phone_dump(const std::string& dump) {
  std::vector<PhoneLine> lines;
  std::istringstream in(dump);
  for (std::string row; std::getline(in, row);) {
    if (row == "line") {
      lines.emplace_back();
      continue;
    }
    if (row.rfind("seg ", 0) != 0) continue;
    if (lines.empty()) throw std::runtime_error("voice: festival printed a phone before any line");
    std::istringstream fields(row.substr(4));
    Phone p;
    std::string vc, start, end;
    fields >> p.name >> vc >> p.syllable >> p.word >> start >> end >> p.context;
    // The context is read last, so a row short of any field leaves it empty.
    if (p.context.empty()) throw std::runtime_error("voice: cannot read festival's row: " + row);
    p.vowel = vc == "+";
    lines.back().push_back(std::move(p));
  }
  return lines;
}

std::vector<PhoneLine> festival_phones(const std::vector<std::string>& lines, const std::filesystem::path& script,
                                       const std::filesystem::path& cache_dir) {
  std::string program = "(load \"" + script.string() + "\")\n";
  for (const std::string& l : lines) program += "(lullabo_line \"" + words_for_festival(l) + "\")\n";
  // The program holds only the script's path, so the script's contents are hashed too and editing
  // it changes the key.
  const std::string key = std::to_string(fnv1a(content::read_text_file(script), fnv1a(program)));
  const std::filesystem::path cached = cache_dir / (key + ".phones");
  std::string dump;
  if (std::filesystem::exists(cached)) {
    dump = content::read_text_file(cached);
  } else {
    dump = run_festival(program, cache_dir / (key + ".scm"));
    content::write_if_changed(cached, dump);
  }
  std::vector<PhoneLine> parsed = parse_phone_dump(dump);
  if (parsed.size() != lines.size())
    throw std::runtime_error("voice: festival answered " + std::to_string(parsed.size()) + " lines for " +
                             std::to_string(lines.size()));
  return parsed;
}

}  // namespace lullabo::voice
