// Bad input, given to the real build/lullabo: each fault gets exactly one line
// naming the file (or the option) and what is wrong with it, and no echoes
// of it from what needed the file. A fault in the app's files lets the app
// run on to the end of its script; a fault in the command line is refused
// with exit status 2 and that line alone. And --help lists every option.
//
// The app reads its files from the folder beside it, so each case runs a copy
// of the binary beside a copy of the built assets (links to them, but for the
// files the case spoils).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/fixtures.h"

namespace lullabo {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(LULLABO_BINARY_DIR) / "assets";

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A change to one asset: its new bytes, or nullopt for a missing file.
using Spoiled = std::map<std::string, std::optional<std::string>>;

// `to` mirrors `from` with links, but for the spoiled files and the folders holding them.
void mirror(const fs::path& from, const fs::path& to, const Spoiled& spoiled, const fs::path& rel = {}) {
  fs::create_directories(to);
  for (const fs::directory_entry& e : fs::directory_iterator(from)) {
    const fs::path r = rel / e.path().filename();
    const bool holds_spoiled = std::ranges::any_of(spoiled, [&](const auto& s) {
      const std::string path = s.first;
      return path == r.generic_string() || path.starts_with(r.generic_string() + "/");
    });
    if (!holds_spoiled) fs::create_symlink(e.path(), to / e.path().filename());
    else if (e.is_directory()) mirror(e.path(), to / e.path().filename(), spoiled, r);
  }
  if (!rel.empty()) return;
  for (const auto& [path, bytes] : spoiled)
    if (bytes) std::ofstream(to / path, std::ios::binary) << *bytes;
}

std::string random_bytes_without_dollars(std::size_t n) {
  std::mt19937 random(1);
  std::string out;
  while (out.size() < n)
    if (const char c = char(random() & 0xFF); c != '$') out += c;
  return out;
}

struct BadInput {
  const char* name;
  Spoiled spoiled;
  std::vector<std::string> args;  // the script, if any, is "run.script" in the scratch folder
  std::string script;
  int status;
  std::string names;  // what the one line names: a file or an option
  std::string fault;  // and what it says is wrong (a regular expression)
};

std::vector<BadInput> cases() {
  const std::string song = read(kAssets / "sung/Songs/GORILLA_Songs.mp3");  // the songs start sung
  const std::string lyrics = read(kAssets / "Songs/gorilla.lyrics");
  const std::string scene = read(kAssets / "gorilla.scene.json");
  const std::vector<std::string> gorilla = {"--headless", "--song", "gorilla", "--script", "run.script"};
  // The scene file with its first field `key` (whose value begins with `like`) given `value`
  // first; the old value stays, under another key.
  const auto spoil_field = [&](const std::string& key, const std::string& value, const std::string& like = "") {
    std::string s = scene;
    const std::string quoted = "\"" + key + "\": ";
    const size_t at = s.find(quoted + like);
    return at == std::string::npos ? s : s.replace(at, quoted.size(), quoted + value + ", \"" + key + "_was\": ");
  };
  // Long enough for the cut-short song to end and the next to begin.
  const std::string plays_on = "wait 40\ntap homeButton\nwait 1\ntap btndialogyes\nwait 1\nquit\n";
  return {
      {"TruncatedSong",
       {{"sung/Songs/GORILLA_Songs.mp3", song.substr(0, song.size() / 3)}},
       gorilla,
       plays_on,
       0,
       "sung/Songs/GORILLA_Songs.mp3",
       "cut short"},
      {"MissingSong",
       {{"sung/Songs/GORILLA_Songs.mp3", std::nullopt}},
       gorilla,
       plays_on,
       0,
       "sung/Songs/GORILLA_Songs.mp3",
       "no such file"},
      {"MissingLyricScript",
       {{"Songs/gorilla.lyrics", std::nullopt}},
       gorilla,
       plays_on,
       0,
       "Songs/gorilla.lyrics",
       "not found"},
      {"LyricScriptOfRandomBytes",
       {{"Songs/gorilla.lyrics", random_bytes_without_dollars(4096)}},
       gorilla,
       plays_on,
       0,
       "Songs/gorilla.lyrics",
       R"(not rows of start\$end\$text\$)"},
      {"LyricScriptWithTextForATime",
       {{"Songs/gorilla.lyrics", "two" + lyrics.substr(lyrics.find('$'))}},
       gorilla,
       plays_on,
       0,
       "Songs/gorilla.lyrics",
       "row 1: the start \"two\" is not a time"},
      // The home screen offers plain buttons, and a song picked from them plays.
      {"MissingLibrary",
       {{"library.scene.json", std::nullopt}},
       {"--headless", "--script", "run.script"},
       "wait 8\ntap gorilla\nwait 5\nquit\n",
       0,
       "library.scene.json",
       "cannot read"},
      {"MalformedSceneFile",
       {{"gorilla.scene.json", scene.substr(0, scene.size() / 2)}},
       gorilla,
       plays_on,
       0,
       "gorilla.scene.json",
       "gorilla.scene.json: line [0-9]+, column [0-9]+: not valid JSON$"},
      {"BrokenSvg",
       {{"art/gorilla/g-head.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\"><rect"}},
       gorilla,
       plays_on,
       0,
       "art/gorilla/g-head.svg",
       R"(symbols\.g_head\.svg: "art/gorilla/g-head\.svg": .*[^\s]$)"},
      {"ChildOnNoFrames",
       {{"gorilla.scene.json", spoil_field("frames", "\"\"", "\"")}},
       gorilla,
       plays_on,
       0,
       "gorilla.scene.json",
       R"(gorilla\.scene\.json: line [0-9]+: symbols\..*\.frames: names no frames$)"},
      {"PoseBeyondItsRange",
       {{"gorilla.scene.json", spoil_field("x", "1e300")}},
       gorilla,
       plays_on,
       0,
       "gorilla.scene.json",
       R"(line [0-9]+: symbols\..*\.x: must be a number from -100000 to 100000$)"},
      {"LyricTimeBeyondADay",
       {{"Songs/gorilla.lyrics", "1e308" + lyrics.substr(lyrics.find('$'))}},
       gorilla,
       plays_on,
       0,
       "Songs/gorilla.lyrics",
       "row 1: the start \"1e308\" is not a time"},
      {"DragBeyondAMinute",
       {},
       {"--headless", "--script", "run.script"},
       "drag 1 1 5 5 1e8\n",
       2,
       "run.script:1:",
       "longer than a minute"},
      {"ScriptThatIsProcessMemory",
       {},
       {"--headless", "--script", "/proc/self/mem"},
       "",
       2,
       "/proc/self/mem",
       "cannot be read"},
      {"SizeBeyondAnyScreen",
       {},
       {"--headless", "--script", "run.script", "--size", "20000x800"},
       "quit\n",
       2,
       "--size",
       "larger than 16384 a side"},
      {"WaitBeyondADay",
       {},
       {"--headless", "--script", "run.script"},
       "wait 86401\n",
       2,
       "run.script:1:",
       "longer than a day"},
      {"ScriptThatIsAFolder", {}, {"--headless", "--script", "."}, "", 2, ".:", "is a folder"},
      {"ScriptThatCannotBeRead", {}, {"--headless", "--script", "none.script"}, "", 2, "none.script", "cannot be read"},
      {"SongOfNoAnimal",
       {},
       {"--headless", "--script", "run.script", "--song", "cow"},
       "quit\n",
       2,
       "\"cow\"",
       "sheep, elephant, gorilla, moose, kangaroo, ox, wolf, zebra, pig, squirrel"},
  };
}

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, GetsOneLineNamingTheFileAndTheFault) {
  const BadInput& c = GetParam();
  test::ScratchDir dir;
  fs::copy_file(fs::path(LULLABO_BINARY_DIR) / "lullabo", dir.path() / "lullabo");
  mirror(kAssets, dir.path() / "assets", c.spoiled);
  if (!c.script.empty()) dir.write("run.script", c.script);
  std::string command = "cd '" + dir.path().string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./lullabo";
  for (const std::string& a : c.args) command += " '" + a + "'";
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  while (const size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  const int status = pclose(pipe);
  SCOPED_TRACE(out);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), c.status);

  std::vector<std::string> lines, naming;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
    if (line.find(c.names) != std::string::npos) naming.push_back(line);
  }
  ASSERT_EQ(naming.size(), 1u);
  EXPECT_TRUE(std::regex_search(naming[0], std::regex(c.fault))) << naming[0];
  if (c.status == 2) {
    EXPECT_EQ(lines.size(), 1u);  // refused before anything runs
  }
  EXPECT_EQ(std::ranges::count(lines, ""), 0);  // no line broken in two
  // No echoes of the fault from what needed the file.
  EXPECT_EQ(std::ranges::count_if(lines,
                                  [](const std::string& l) {
                                    return l.starts_with("Library symbol") || l.find(" has no ") != std::string::npos;
                                  }),
            0);
}

// Every option the host or the app reads, development aids included, has its line in --help.
TEST(AppHelp, ListsEveryOption) {
  // Appended piece by piece: GCC 12 warns (-Wrestrict, falsely) on "'" + a temporary string.
  std::string command = "'";
  command += (fs::path(LULLABO_BINARY_DIR) / "lullabo").string();
  command += "' --help";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  while (const size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  for (const char* option : {"--headless", "--script FILE", "--size WxH", "--fullscreen", "--os ", "--arch ",
                             "--resolution WxH", "--immersive WxH", "--stats", "--renderer ", "--help", "--song KEY",
                             "--scene FILE", "--symbol NAME", "--version", "--no-reporting"})
    EXPECT_NE(out.find("\n  " + std::string(option)), std::string::npos) << option << " in\n" << out;
}

INSTANTIATE_TEST_SUITE_P(App, BadInputTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lullabo
