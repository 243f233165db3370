// Every file the app reads or writes on the user's machine (the song choice
// in the config folder, the event file in the state folder) met with what
// someone, or a failing disk, may have put in its place. Each case gives at
// most one line, never blocks, never follows a link, never feeds the app an
// endless file, and leaves only whole lines in the event file.
#include "reporting/reporting.h"
#if LULLABO_REPORTING
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <signal.h>
#include <sstream>
#include <thread>

#include "../platform/fixtures.h"
#include "app/song_voice.h"
#include "reporting/clients/first_party_analytics.h"

namespace lullabo {
namespace {

using test::ScratchDir;

constexpr std::int64_t kNoon = 1'766'491'200'000'000'000;

std::string read_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A home with its config and state folders, as the app finds them.
struct Home {
  ScratchDir scratch;
  std::filesystem::path config = scratch.path() / ".config/lullabo";
  std::filesystem::path state = scratch.path() / ".local/state/lullabo";
  std::filesystem::path songs = config / kSongVoiceFile;
  std::filesystem::path events = state / EventFile::kFileName;
  std::filesystem::path outside = scratch.path() / "elsewhere";  // what links point at
  Home() {
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(state);
    std::ofstream(outside) << "keep me\n";
  }
};

// What one run of the app's reading and writing came to.
struct Outcome {
  SongVoice read = kDefaultSongVoice;
  std::string read_fault, write_fault;
  std::vector<std::string> lines;  // the analytics client's debug lines
  std::vector<int> sessions;       // of the session.start lines kept, in order
};

std::vector<int> sessions_kept(const std::filesystem::path& file) {
  std::vector<int> out;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) return out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    EXPECT_TRUE(j.is_object()) << "not a whole line: " << line;
    if (j.is_object() && j.value("event", "") == kSessionStartEvent) out.push_back(j["session"].get<int>());
  }
  return out;
}

std::vector<std::string> run_session(const Home& h, int songs = 1) {
  std::vector<std::string> lines;
  std::mutex m;
  {
    FirstPartyAnalytics analytics({.event_file = h.events,
                                   .event_floor = h.scratch.path(),
                                   .report =
                                       [&](const std::string& l) {
                                         std::lock_guard g(m);
                                         lines.push_back(l);
                                       },
                                   .now_ns = [] { return kNoon; }});
    analytics.start_session("");
    for (int i = 0; i < songs; ++i) analytics.log_event("Android: ox Song Started.");
  }
  return lines;
}

Outcome run_app_files(Home& h) {
  Outcome o;
  o.read = read_song_voice(h.config, &o.read_fault);
  o.write_fault = write_song_voice(h.config, SongVoice::kSung, h.scratch.path());
  o.lines = run_session(h);
  o.sessions = sessions_kept(h.events);
  return o;
}

// In a child process, as the app at a file-size limit: SIGXFSZ ignored as
// main() does, a session whose lines cross the limit. Its exit status.
int run_at_size_limit(const Home& h, rlim_t limit) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &r);
    EventFile file(h.events);
    std::optional<int> session;
    AnalyticsRecords records(20, {kNoon, 0, "Android: ox Song Started."});
    records.front().event = kSessionStartEvent;
    const EventFile::Written w = file.append(records, session);
    ::_exit(w.fault.empty() ? 0 : 3);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

struct UntrustedCase {
  const char* name;
  std::function<void(Home&)> arrange;
  std::function<void(Home&, const Outcome&)> check;
  bool run = true;  // false: the case runs the app's files itself in `check`
};

void PrintTo(const UntrustedCase& c, std::ostream* os) { *os << c.name; }

bool starts(const std::string& line, const std::string& with) { return line.rfind(with, 0) == 0; }

const UntrustedCase kCases[] = {
    {"SettingsFileIsAFolder", [](Home& h) { std::filesystem::create_directory(h.songs); },
     [](Home& h, const Outcome& o) {
       EXPECT_NE(o.read_fault.find("is a folder"), std::string::npos) << o.read_fault;
       EXPECT_NE(o.write_fault, "");  // the folder stays; the choice is not kept, and says so
       EXPECT_TRUE(std::filesystem::is_directory(h.songs));
     }},
    {"SettingsFileIsAFifo", [](Home& h) { ASSERT_EQ(::mkfifo(h.songs.c_str(), 0600), 0); },
     [](Home& h, const Outcome& o) {
       EXPECT_NE(o.read_fault.find("not a regular file"), std::string::npos) << o.read_fault;
       EXPECT_EQ(o.write_fault, "");  // a file of the app's own takes its place
       EXPECT_EQ(read_text(h.songs), "sung\n");
     }},
    {"SettingsFileLinksToDevZero", [](Home& h) { std::filesystem::create_symlink("/dev/zero", h.songs); },
     [](Home& h, const Outcome& o) {
       EXPECT_NE(o.read_fault.find("is a link"), std::string::npos) << o.read_fault;
       EXPECT_EQ(o.write_fault, "");
       EXPECT_FALSE(std::filesystem::is_symlink(h.songs));
     }},
    {"SettingsFileLinksElsewhere",
     [](Home& h) {
       std::ofstream(h.outside) << "sung\n";
       std::filesystem::create_symlink(h.outside, h.songs);
     },
     [](Home& h, const Outcome& o) {
       EXPECT_EQ(o.read, kDefaultSongVoice);  // not read through the link
       EXPECT_EQ(read_text(h.outside), "sung\n");
       EXPECT_EQ(o.write_fault, "");
       EXPECT_FALSE(std::filesystem::is_symlink(h.songs));
     }},
    {"SettingsFileTooLarge", [](Home& h) { std::ofstream(h.songs) << "sung" << std::string(1 << 20, '\n'); },
     [](Home&, const Outcome& o) {
       EXPECT_EQ(o.read, kDefaultSongVoice);  // not read past its cap: too long to be a word
       EXPECT_EQ(o.read_fault, "");
     }},
    {"EventFileIsAFolder", [](Home& h) { std::filesystem::create_directory(h.events); },
     [](Home& h, const Outcome& o) {
       ASSERT_EQ(o.lines.size(), 1u);
       EXPECT_TRUE(starts(o.lines[0], "Analytics events not kept on this device: ")) << o.lines[0];
       EXPECT_TRUE(std::filesystem::is_directory(h.events));
     }},
    {"EventFileIsAFifo", [](Home& h) { ASSERT_EQ(::mkfifo(h.events.c_str(), 0600), 0); },
     [](Home&, const Outcome& o) {  // it came back: neither opening nor quitting waited on a reader
       ASSERT_EQ(o.lines.size(), 1u);
       EXPECT_TRUE(starts(o.lines[0], "Analytics events not kept on this device: ")) << o.lines[0];
     }},
    {"EventFileLinksElsewhere", [](Home& h) { std::filesystem::create_symlink(h.outside, h.events); },
     [](Home& h, const Outcome& o) {
       EXPECT_EQ(o.lines.size(), 1u);
       EXPECT_EQ(read_text(h.outside), "keep me\n");
     }},
    {"EventFileLinksNowhere", [](Home& h) { std::filesystem::create_symlink(h.scratch.path() / "new", h.events); },
     [](Home& h, const Outcome& o) {
       EXPECT_EQ(o.lines.size(), 1u);
       EXPECT_FALSE(std::filesystem::exists(h.scratch.path() / "new"));  // nothing made through the link
     }},
    {"StateFolderLinksElsewhere",
     [](Home& h) {
       std::filesystem::remove_all(h.state);
       std::filesystem::create_directory(h.scratch.path() / "shared");
       ::chmod((h.scratch.path() / "shared").c_str(), 0755);
       std::filesystem::create_directory_symlink(h.scratch.path() / "shared", h.state);
     },
     [](Home& h, const Outcome& o) {
       EXPECT_EQ(o.lines.size(), 1u);
       EXPECT_TRUE(std::filesystem::is_empty(h.scratch.path() / "shared"));
     }},
    {"PartialLastLine",
     [](Home& h) {
       std::ofstream(h.events) << R"({"time":"2027-01-01T00:00:00Z","session":4,"event":"session.start"})"
                                  "\n"
                               << R"({"time":"2027-)";
     },
     [](Home&, const Outcome& o) {
       ASSERT_EQ(o.lines.size(), 1u);
       EXPECT_EQ(o.lines[0], "Analytics event file: a part of a line at its end was cut off");
       EXPECT_EQ(o.sessions, (std::vector<int>{4, 5}));  // counts on from the last whole line
     }},
    {"SessionNumberAtItsLargest",
     [](Home& h) {
       std::ofstream(h.events) << R"({"time":"2027-01-01T00:00:00Z","session":)" << INT_MAX
                               << R"(,"event":"session.start"})"
                                  "\n";
     },
     [](Home&, const Outcome& o) {
       EXPECT_TRUE(o.lines.empty());
       EXPECT_EQ(o.sessions, (std::vector<int>{INT_MAX, 1}));
     }},
    {"EventFileFarPastItsCap",
     [](Home& h) {
       std::ofstream out(h.events);
       for (int i = 0; i < 40'000; ++i)
         out << R"({"time":"2027-01-01T00:00:00Z","session":7,"event":"x"})"
                "\n";
     },
     [](Home& h, const Outcome& o) {
       EXPECT_TRUE(o.lines.empty());
       EXPECT_EQ(o.sessions, (std::vector<int>{8}));  // the newest line read from the end only
       EXPECT_LE(std::filesystem::file_size(h.events), EventFile::kCapBytes);
     }},
    {"FullDiskAndSizeLimit",
     [](Home& h) {
       std::ofstream(h.events) << R"({"session":2,"event":"session.start"})"
                                  "\n";
     },
     [](Home& h, const Outcome&) {
       const std::uintmax_t before = std::filesystem::file_size(h.events);
       const int status = run_at_size_limit(h, rlim_t(before + 300));  // room for a few lines, not the batch
       ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
       EXPECT_EQ(WEXITSTATUS(status), 3);                        // the write failed, and said so
       EXPECT_EQ(std::filesystem::file_size(h.events), before);  // no part of a line stays
       EXPECT_EQ(sessions_kept(h.events), (std::vector<int>{2}));
     },
     false},
    {"TwoInstancesAtOnce", [](Home&) {},
     [](Home& h, const Outcome&) {
       std::vector<std::thread> runs;
       for (int i = 0; i < 4; ++i) runs.emplace_back([&] { run_session(h, 30); });
       for (std::thread& t : runs) t.join();
       std::vector<int> sessions = sessions_kept(h.events);
       std::ranges::sort(sessions);
       EXPECT_EQ(sessions, (std::vector<int>{1, 2, 3, 4}));  // each its own number
     },
     false},
};

class UntrustedFiles : public ::testing::TestWithParam<UntrustedCase> {};

TEST_P(UntrustedFiles, OneLineAtMostAndTheAppGoesOn) {
  const UntrustedCase& c = GetParam();
  Home h;
  c.arrange(h);
  const Outcome o = c.run ? run_app_files(h) : Outcome{};
  c.check(h, o);
  if (c.run) {
    EXPECT_LE(o.lines.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, UntrustedFiles, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lullabo
#endif
