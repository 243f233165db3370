// lullabo-measure: prints what listening would tell, as numbers, for MP3 files:
// duration, sample peak, integrated loudness, energy above 5 kHz, clicks, edge levels.
//
//   lullabo-measure FILE.mp3...

#include <cstdio>
#include <exception>

#include "content/audio_checks.h"
#include "content/loudness.h"
#include "content/mp3.h"

namespace {
constexpr double kShrillHz = 5000.0;
constexpr double kEdgeSeconds = 0.005;
}  // namespace

int main(int argc, char** argv) {
  using namespace lullabo::content;
  std::printf("%-60s %7s %7s %7s %6s %6s %8s %8s\n", "file", "seconds", "peak", "LUFS", ">5kHz", "clicks", "start",
              "end");
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    try {
      const AudioBuffer a = decode_mp3(argv[i]);
      const auto clicks = find_clicks(a);
      std::printf("%-60s %7.2f %7.1f %7.1f %5.1f%% %6zu %8.4f %8.4f\n", argv[i], a.seconds(), peak_dbfs(a),
                  integrated_loudness(a), 100.0 * energy_fraction_above(a, kShrillHz), clicks.size(),
                  peak_in_first(a, kEdgeSeconds), peak_in_last(a, kEdgeSeconds));
      for (std::size_t c : clicks) std::printf("    click at %.3f s\n", static_cast<double>(c) / a.sample_rate);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", argv[i], e.what());
      status = 1;
    }
  }
  return status;
}
