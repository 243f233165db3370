#pragma once
// Interleaved float audio, the common currency of the content tools.

#include <cstddef>
#include <vector>

namespace lullabo::content {

inline constexpr int kSampleRate = 44100;

struct AudioBuffer {
  int channels = 2;
  int sample_rate = kSampleRate;
  std::vector<float> samples;  // interleaved, nominal range -1..1

  [[nodiscard]] std::size_t frames() const { return channels ? samples.size() / channels : 0; }
  [[nodiscard]] double seconds() const { return static_cast<double>(frames()) / sample_rate; }
};

// Largest absolute sample value.
[[nodiscard]] float peak_of(const AudioBuffer& audio);

// Peak expressed in dB relative to full scale; -inf dB for silence comes out as a large negative value.
[[nodiscard]] double peak_dbfs(const AudioBuffer& audio);

// Multiplies every sample by a linear gain.
void apply_gain(AudioBuffer& audio, double gain);

// Raised-cosine fades over the first and last `seconds` so that neither edge can click.
void fade_edges(AudioBuffer& audio, double fade_in_seconds, double fade_out_seconds);

[[nodiscard]] double db_to_gain(double db);
[[nodiscard]] double gain_to_db(double gain);

}  // namespace lullabo::content
