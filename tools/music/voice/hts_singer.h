#pragma once
// The HTS engine with Festival's US English female voice: sings a planned line (every phone's
// length and every frame's pitch given) or speaks a line in its own rhythm and melody.

#include <filesystem>
#include <memory>
#include <vector>

#include "voice/festival_phones.h"
#include "voice/sung_plan.h"

namespace lullabo::voice {

struct Take {
  std::vector<float> samples;  // mono, nominal -1..1, at HtsSinger::sample_rate()
  double start = 0.0;          // song time of the first sample
};

class HtsSinger {
 public:
  explicit HtsSinger(const std::filesystem::path& htsvoice);
  ~HtsSinger();
  HtsSinger(const HtsSinger&) = delete;
  HtsSinger& operator=(const HtsSinger&) = delete;

  [[nodiscard]] int sample_rate() const;
  [[nodiscard]] double frame_seconds() const;
  // Fills in each phone's length in the voice's own speech.
  void measure(PhoneLine& line);
  // `breath` adds the same line whispered (every frame unvoiced), at this share of the voice's
  // amplitude: it fills the spectrum between the sung harmonics.
  [[nodiscard]] Take sing(const PhrasePlan& plan, double breath = 0.0);
  [[nodiscard]] Take speak(const PhoneLine& line);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The voice file Festival's voice package installs.
inline constexpr const char* kDefaultHtsVoice =
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice";

}  // namespace lullabo::voice
