// What reporting costs the event thread: one analytics event handed to the
// first-party client while its own thread writes the event file and posts
// to a collector that refuses every connection.
#include "reporting/reporting.h"
#if LULLABO_REPORTING
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <netinet/in.h>
#include <random>
#include <thread>

#include "reporting/clients/first_party_analytics.h"

namespace lullabo {
namespace {

// Events come in bursts well under the client's queue, with a pause after
// each for its thread to write and post them, so no event is dropped.
constexpr int kBurst = 100;
constexpr auto kDrainPause = std::chrono::milliseconds(20);

void BM_ReportEventWithDeadCollector(benchmark::State& state) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);  // bound, never listening: every connection is refused
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  const auto dir = std::filesystem::temp_directory_path() / ("lullabo-bench-" + std::to_string(std::random_device{}()));
  {
    FirstPartyAnalytics analytics(
        {.event_file = dir / "events.jsonl", .collector_url = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port))});
    analytics.start_session("");
    int logged = 0;
    for (auto _ : state) {
      analytics.log_event("Android: ox Song Started.");
      if (++logged % kBurst == 0) {
        state.PauseTiming();
        std::this_thread::sleep_for(kDrainPause);
        state.ResumeTiming();
      }
    }
  }
  std::filesystem::remove_all(dir);
  ::close(fd);
}
BENCHMARK(BM_ReportEventWithDeadCollector)->Iterations(20 * kBurst);

}  // namespace
}  // namespace lullabo
#endif
