// The first-party analytics client: the event file (its lines, sessions,
// cap, permissions and failures), the XDG folders, and a real collector on
// the loopback address receiving OTLP log records.
#include "reporting/reporting.h"
#if LULLABO_REPORTING
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <thread>

#include "../platform/fixtures.h"
#include "platform/debug.h"
#include "platform/xdg.h"
#include "reporting/analytics_choice.h"
#include "reporting/clients/first_party_analytics.h"
#include "reporting/clients/otlp_logs.h"
#include "stand_in_player.h"

namespace lullabo {
namespace {

using nlohmann::json;
using test::ScratchDir;

// Handed to start_session() as the key. The event file test searches the written text for it, so
// it must stay a string that cannot turn up there by chance.
constexpr const char* kKey = "ABCDEFGHIJ0123456789";
// Nanoseconds since the Unix epoch. kNoonText is the same instant in the form the event file
// writes, so the two can only change together.
constexpr std::int64_t kNoon = 1'766'491'200'000'000'000;  // 2025-12-23T12:00:00Z
constexpr const char* kNoonText = "2025-12-23T12:00:00Z";

// A file that cannot be opened gives an empty string, which the test relies on where there is no
// /etc/machine-id.
std::string read_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

mode_t mode_of(const std::filesystem::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 0777;
}

// `floor`: as the home folder, what must be there already (none: the file's own folder).
FirstPartyAnalytics::Options keep_in(const std::filesystem::path& file, const std::filesystem::path& floor = {}) {
  return {.event_file = file, .event_floor = floor, .now_ns = [] { return kNoon; }};
}

// One run of the client: a session with the given events.
void run_session(FirstPartyAnalytics::Options o, const std::vector<std::string>& events) {
  // The client lives until the end of this function. Its destructor finishes what still waits, so
  // callers can read the file as soon as this returns.
  FirstPartyAnalytics analytics(std::move(o));
  analytics.start_session(kKey);
  for (const std::string& e : events) analytics.log_event(e);
  analytics.end_session();
}

TEST(EventFile, OneLineOfTimeSessionAndEventPerRecordAndNothingThatIdentifies) {
  ScratchDir scratch;
  const auto file = scratch.path() / "state/lullabo/events.jsonl";
  run_session(keep_in(file, scratch.path()), {"Android: Lullabo App started.", "Android: ox Song Started."});
  const std::string text = read_text(file);
  const std::string t = std::string(R"({"time":")") + kNoonText + R"(","session":1,"event":")";
  EXPECT_EQ(text, t + "session.start\"}\n" + t + "Android: Lullabo App started.\"}\n" + t +
                      "Android: ox Song Started.\"}\n" + t + "session.end\"}\n");
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  std::vector<std::string> identifiers = {kKey, host};
  if (const char* user = std::getenv("USER")) identifiers.push_back(user);
  std::string machine_id = read_text("/etc/machine-id");
  machine_id.erase(std::remove(machine_id.begin(), machine_id.end(), '\n'), machine_id.end());
  if (!machine_id.empty()) identifiers.push_back(machine_id);
  for (const std::string& id : identifiers) {
    if (!id.empty()) {
      EXPECT_EQ(text.find(id), std::string::npos) << id;
    }
  }
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_EQ(mode_of(file.parent_path()), 0700u);
  EXPECT_EQ(mode_of(file.parent_path().parent_path()), 0700u);
}

TEST(EventFile, SessionsCountOnFromRunToRunAndAcrossTheCap) {
  ScratchDir scratch;
  const auto path = scratch.path() / "events.jsonl";
  run_session(keep_in(path), {});
  run_session(keep_in(path), {"x"});
  EventFile file(path);
  EXPECT_EQ(file.last_session(), 2);
  // Past the cap the file moves aside; the count goes on from the older file.
  std::filesystem::rename(path, file.older_path());
  // With no current file, a client that looked only there would start again at session 1.
  run_session(keep_in(path), {});
  EXPECT_EQ(EventFile(path).last_session(), 3);
}

// Without threads (the browser) records are written by a task of the loop,
// after the turn that gave them; what is still waiting is written at the end.
TEST(EventFile, WithoutThreadsTheLoopWritesAfterTheTurnAndTheEndWritesTheRest) {
  ScratchDir scratch;
  const auto file = scratch.path() / "events.jsonl";
  VirtualClock clock;
  EventLoop loop(clock);
  FirstPartyAnalytics::Options o = keep_in(file);
  o.deliver_on = &loop;
  {
    FirstPartyAnalytics analytics(std::move(o));
    analytics.start_session(kKey);
    analytics.log_event("Android: Lullabo App started.");
    EXPECT_FALSE(std::filesystem::exists(file));
    loop.run_due();
    EXPECT_EQ(EventFile(file).last_session(), 1);
    EXPECT_NE(read_text(file).find("Android: Lullabo App started."), std::string::npos);
    analytics.end_session();
  }
  EXPECT_NE(read_text(file).find("session.end"), std::string::npos);
  loop.run_due();  // the task the end left behind does nothing
}

TEST(EventFile, CapHoldsWithTheNewestLinesInTheCurrentFile) {
  ScratchDir scratch;
  const auto path = scratch.path() / "events.jsonl";
  constexpr std::uintmax_t kCap = 1000;
  EventFile file(path, kCap);
  std::optional<int> session;
  for (int i = 1; i <= 60; ++i) {
    AnalyticsRecords records{{kNoon, 0, kSessionStartEvent}};
    ASSERT_EQ(file.append(records, session).fault, "");
    ASSERT_EQ(records[0].session, i);
    EXPECT_LE(std::filesystem::file_size(path), kCap);
    if (std::filesystem::exists(file.older_path())) {
      EXPECT_LE(std::filesystem::file_size(file.older_path()), kCap);
    }
  }
  EXPECT_EQ(file.last_session(), 60);
  // Nothing between the two files was lost: the current one goes on where the older one ends.
  std::filesystem::rename(path, scratch.path() / "current.jsonl");
  const int older_last = EventFile(path).last_session();
  const std::string first = read_text(scratch.path() / "current.jsonl").substr(0, 80);
  EXPECT_NE(first.find("\"session\":" + std::to_string(older_last + 1) + ","), std::string::npos) << first;
}

TEST(EventFile, AFolderThatCannotBeMadeCostsOneLineAndNothingElse) {
  ScratchDir scratch;
  const std::string blocker = scratch.write("not-a-folder", "x");
  int reports = 0;
  FirstPartyAnalytics::Options o = keep_in(std::filesystem::path(blocker) / "lullabo/events.jsonl", scratch.path());
  o.report = [&](const std::string& line) {
    ++reports;
    EXPECT_EQ(line.rfind("Analytics events not kept on this device: ", 0), 0u) << line;
  };
  {
    FirstPartyAnalytics analytics(std::move(o));
    analytics.start_session(kKey);
    for (int i = 0; i < 20; ++i) {
      analytics.log_event("Android: ox Song Started.");
      std::this_thread::yield();
    }
  }
  EXPECT_EQ(reports, 1);
}

// XDG folders, with the environment of this process set for each case.
struct XdgCase {
  const char* name;
  XdgFolder folder;
  const char* variable;  // the folder's XDG variable and its value; nullptr: unset
  const char* value;
  const char* home;
  // std::nullopt where no folder can be named.
  std::optional<std::string> expected;
};

// The environment belongs to the whole process, so each case starts from an empty one and the old
// values come back afterwards, for the tests that run later.
class XdgFolders : public ::testing::TestWithParam<XdgCase> {
 protected:
  void SetUp() override {
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
      // The value is copied before the variable is removed, since the pointer from getenv() may
      // not outlive that.
      if (const char* was = std::getenv(v)) saved_.emplace_back(v, was);
      ::unsetenv(v);
    }
  }
  void TearDown() override {
    // Clears all four before restoring, so a variable that a case set and that was unset before
    // does not stay behind.
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) ::unsetenv(v);
    for (const auto& [k, v] : saved_) ::setenv(k.c_str(), v.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(XdgFolders, FollowTheVariableThenHome) {
  const XdgCase& c = GetParam();
  if (c.variable) ::setenv(c.variable, c.value, 1);
  if (c.home) ::setenv("HOME", c.home, 1);
  const auto got = app_folder(c.folder);
  EXPECT_EQ(got ? std::optional<std::string>(got->string()) : std::nullopt, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XdgFolders,
    ::testing::Values(XdgCase{"state_variable", XdgFolder::kState, "XDG_STATE_HOME", "/s", "/h", "/s/lullabo"},
                      XdgCase{"state_home", XdgFolder::kState, nullptr, nullptr, "/h", "/h/.local/state/lullabo"},
                      XdgCase{"relative_ignored", XdgFolder::kState, "XDG_STATE_HOME", "rel", "/h",
                              "/h/.local/state/lullabo"},
                      XdgCase{"config_home", XdgFolder::kConfig, nullptr, nullptr, "/h", "/h/.config/lullabo"},
                      XdgCase{"cache_variable", XdgFolder::kCache, "XDG_CACHE_HOME", "/c", "/h", "/c/lullabo"},
                      XdgCase{"nothing", XdgFolder::kState, nullptr, nullptr, nullptr, std::nullopt},
                      XdgCase{"empty_variable", XdgFolder::kCache, "XDG_CACHE_HOME", "", nullptr, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrivateDirs, NewFoldersAreTheUsersOnlyAndOldOnesKeepTheirMode) {
  ScratchDir scratch;
  std::filesystem::create_directories(scratch.path() / "old");
  ::chmod((scratch.path() / "old").c_str(), 0755);
  EXPECT_EQ(make_private_dirs(scratch.path() / "old/a/b", scratch.path()), "");
  EXPECT_EQ(mode_of(scratch.path() / "old"), 0755u);
  EXPECT_EQ(mode_of(scratch.path() / "old/a"), 0700u);
  EXPECT_EQ(mode_of(scratch.path() / "old/a/b"), 0700u);
  EXPECT_NE(make_private_dirs(scratch.write("file", "x") + "/sub", scratch.path()), "");
  // Nothing at or above the floor is made: a home folder that is not there stays so.
  EXPECT_NE(make_private_dirs(scratch.path() / "home/.local/state/lullabo", scratch.path() / "home"), "");
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "home"));
  // Without a floor only the folder itself may be made.
  EXPECT_NE(make_private_dirs(scratch.path() / "x/lullabo"), "");
  EXPECT_EQ(make_private_dirs(scratch.path() / "lullabo"), "");
}

TEST(PrivateDirs, TheFloorOfTheDefaultFoldersIsHomeAndOfAVariableItsParent) {
  const char* home = std::getenv("HOME");
  const std::string saved_home = home ? home : "";
  const char* state = std::getenv("XDG_STATE_HOME");
  const std::string saved_state = state ? state : "";
  ::setenv("HOME", "/h", 1);
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(app_folder_floor(XdgFolder::kState), std::filesystem::path("/h"));
  ::setenv("XDG_STATE_HOME", "/x/state", 1);
  EXPECT_EQ(app_folder_floor(XdgFolder::kState), std::filesystem::path("/x"));
  if (home) ::setenv("HOME", saved_home.c_str(), 1);
  else ::unsetenv("HOME");
  if (state) ::setenv("XDG_STATE_HOME", saved_state.c_str(), 1);
  else ::unsetenv("XDG_STATE_HOME");
}

// A collector on the loopback address that checks each request against
// OTLP's JSON shape for logs and keeps the records' event names.
class Collector {
 public:
  Collector() {
    server_.Post("/v1/logs", [this](const httplib::Request& req, httplib::Response& res) {
      EXPECT_EQ(req.get_header_value("Content-Type"), "application/json");
      EXPECT_FALSE(req.has_header("User-Agent"));
      EXPECT_FALSE(req.has_header("Cookie"));
      check(json::parse(req.body));
      res.set_content("{}", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~Collector() {
    server_.stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::vector<std::string>& events() const { return events_; }
  int requests() const { return requests_; }
  size_t received() const { return received_; }  // from any thread

 private:
  void check(const json& body) {
    ++requests_;
    ASSERT_EQ(body.at("resourceLogs").size(), 1u);
    const json& resource = body["resourceLogs"][0];
    std::vector<std::string> keys;
    for (const json& a : resource.at("resource").at("attributes")) keys.push_back(a.at("key"));
    EXPECT_EQ(keys, (std::vector<std::string>{"service.name", "service.version"}));
    ASSERT_EQ(resource.at("scopeLogs").size(), 1u);
    for (const json& r : resource["scopeLogs"][0].at("logRecords")) {
      const std::string t = r.at("timeUnixNano");
      EXPECT_TRUE(!t.empty() && std::all_of(t.begin(), t.end(), ::isdigit)) << t;
      EXPECT_EQ(r.at("severityNumber"), 9);
      const json& attrs = r.at("attributes");
      ASSERT_EQ(attrs.size(), 1u);  // no session number: it would link a device's sessions
      EXPECT_EQ(attrs[0].at("key"), "event.name");
      EXPECT_EQ(attrs[0].at("value").at("stringValue"), r.at("body").at("stringValue"));
      events_.push_back(r["body"]["stringValue"]);
      ++received_;
    }
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  int requests_ = 0;
  std::atomic<size_t> received_{0};
  std::vector<std::string> events_;
};

// A loopback port that refuses connections: bound, never listening.
class DeadPort {
 public:
  // Port 0 lets the system pick a free one, and getsockname() then tells which. The socket stays
  // open for the object's lifetime so that no other program can take the port and start answering
  // on it.
  DeadPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
  }
  ~DeadPort() { ::close(fd_); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_;
  int port_ = 0;
};

const std::vector<std::string> kRunEvents = {"session.start", "Android: Lullabo App started.",
                                             "Android: ox Song Started.", "Android: wolf Song Started.", "session.end"};

// Start-up, the ox's song and the wolf's after it, then the app goes to the
// background in the player: the run's debug lines.
std::vector<std::string> run_app(const std::string& collector, const std::filesystem::path& events,
                                 const std::function<void()>& wait_for = {}) {
  test::StandInPlayer p;
  p.device.described.cpu_architecture = "ARM";
  DebugCapture debug;
  auto analytics = std::make_unique<FirstPartyAnalytics>(FirstPartyAnalytics::Options{
      .event_file = events, .collector_url = collector, .report = debug_lines_through(p.loop)});
  Reporting reporting(*analytics);
  p.start(reporting);
  p.enter("ox");
  p.run_ms(test::StandInPlayer::kSongMs + 100);
  EXPECT_EQ(p.bound_key(), "wolf");
  p.device.deactivate();
  p.app.reset();
  // Quitting abandons a send under way: the run waits for its records to be kept and sent first.
  if (wait_for) wait_for();
  analytics.reset();  // what still waits is written
  p.run_ms(1);        // lines the client's thread posted
  return debug.lines();
}

// A line that is not whole JSON makes parse() throw and so fails the test. A missing file gives an
// empty list.
std::vector<std::string> event_names(const std::filesystem::path& file) {
  std::vector<std::string> names;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) names.push_back(json::parse(line).at("event"));
  return names;
}

TEST(CollectorOnLoopback, ReceivesExactlyTheEventsOfARunAsOtlpLogRecords) {
  ScratchDir scratch;
  Collector collector;
  run_app(collector.url(), scratch.path() / "events.jsonl", [&] {
    for (int i = 0; i < 1000 && collector.received() < kRunEvents.size(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
  EXPECT_GE(collector.requests(), 1);
  EXPECT_EQ(collector.events(), kRunEvents);
  EXPECT_EQ(event_names(scratch.path() / "events.jsonl"), kRunEvents);
}

TEST(CollectorOnLoopback, ADeadPortChangesNothingButOneDebugLine) {
  ScratchDir scratch;
  DeadPort dead;
  const std::vector<std::string> quiet = run_app("", scratch.path() / "quiet.jsonl");
  std::vector<std::string> lines = run_app(dead.url(), scratch.path() / "dead.jsonl");
  const auto failure = [](const std::string& l) { return l.rfind("Analytics collector not reached: ", 0) == 0; };
  // Counted before the lines are taken out, because erase_if would hide a second one. What remains
  // must equal the other run line for line.
  EXPECT_EQ(std::ranges::count_if(lines, failure), 1);
  std::erase_if(lines, failure);
  EXPECT_EQ(lines, quiet);
  EXPECT_EQ(event_names(scratch.path() / "dead.jsonl"), kRunEvents);
}

// A collector that takes the connection and never answers: quitting
// abandons the send at once instead of waiting out its limit, and says so
// in one line, written while the app waits for the client.
TEST(CollectorOnLoopback, QuittingAbandonsASendThatWaitsForAnAnswer) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(fd, 4), 0);  // connections queue; nothing is ever read or answered
  socklen_t n = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  std::vector<std::string> posted, at_exit;
  {
    FirstPartyAnalytics analytics({.collector_url = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)),
                                   .limits = {.connect_ms = 60'000, .total_ms = 60'000},
                                   .report = [&](const std::string& l) { posted.push_back(l); },
                                   .report_at_exit = [&](const std::string& l) { at_exit.push_back(l); }});
    analytics.start_session(kKey);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the send is under way
  }
  ::close(fd);
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(at_exit, (std::vector<std::string>{"Analytics collector not reached: abandoned at exit"}));
}

TEST(OtlpLogs, EndpointIsTheBaseWithTheLogsPath) {
  EXPECT_EQ(otlp_logs_endpoint("http://collector:4318"), "http://collector:4318/v1/logs");
  // A base with a path keeps it, and its closing slash must not become a double one.
  EXPECT_EQ(otlp_logs_endpoint("https://c.example/otlp/"), "https://c.example/otlp/v1/logs");
}

}  // namespace
}  // namespace lullabo
#endif
