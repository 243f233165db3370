/*
 * Plays a list of timed MIDI events into an interleaved stereo buffer. The constructor sets up
 * FluidSynth and loads the soundfont; render() then sorts the events, generates audio up to each
 * event's frame before handing that event to the synthesizer, and goes on in blocks until the tail
 * is quiet or the limit is reached. Sounding notes, controllers and reverb live in the FluidSynth
 * object, so a second render() on the same Synth starts from the state the first one left.
 */
#include "content/synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lullabo::content {

namespace {

constexpr int kPolyphony = 384;
constexpr int kMidiChannels = 32;
constexpr int kBlockFrames = 256;
// The tail ends once a block stays below this level.
constexpr double kTailSilenceDb = -75.0;
// Sixteen blocks of 256 make 4096 quiet frames in a row; one louder block starts the count again,
// so a short lull does not end the tail.
constexpr int kTailQuietBlocks = 16;

// At one instant, program and controller changes go first and note-offs before note-ons,
// so a repeated key is released before it is struck again.
int order_within_instant(MidiKind kind) {
  switch (kind) {
    case MidiKind::kProgram: return 0;
    case MidiKind::kControl: return 1;
    case MidiKind::kPitchBend: return 2;
    case MidiKind::kNoteOff: return 3;
    case MidiKind::kNoteOn: return 4;
    default: return 5;
  }
}

}  // namespace

struct Synth::Impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
};

Synth::Synth(const std::filesystem::path& soundfont, const SynthSettings& s) : impl_(std::make_unique<Impl>()) {
  // A null handler drops these levels for the whole process; errors keep their handler.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  impl_->settings = new_fluid_settings();
  fluid_settings_setnum(impl_->settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(impl_->settings, "synth.polyphony", kPolyphony);
  fluid_settings_setint(impl_->settings, "synth.midi-channels", kMidiChannels);
  fluid_settings_setnum(impl_->settings, "synth.gain", s.gain);
  fluid_settings_setint(impl_->settings, "synth.reverb.active", 1);
  fluid_settings_setint(impl_->settings, "synth.chorus.active", s.chorus ? 1 : 0);
  // Loads samples when a program that needs them is selected, not the whole soundfont at once; it
  // has to be set before the soundfont is loaded.
  fluid_settings_setint(impl_->settings, "synth.dynamic-sample-loading", 1);
  impl_->synth = new_fluid_synth(impl_->settings);
  if (impl_->synth == nullptr) throw std::runtime_error("FluidSynth: cannot create a synthesizer");
  if (fluid_synth_sfload(impl_->synth, soundfont.c_str(), 1) == FLUID_FAILED)
    throw std::runtime_error("FluidSynth: cannot load soundfont " + soundfont.string());
  fluid_synth_set_reverb_group_roomsize(impl_->synth, -1, s.reverb.room);
  fluid_synth_set_reverb_group_damp(impl_->synth, -1, s.reverb.damping);
  fluid_synth_set_reverb_group_width(impl_->synth, -1, s.reverb.width);
  fluid_synth_set_reverb_group_level(impl_->synth, -1, s.reverb.level);
}

Synth::~Synth() {
  // The synthesizer refers to the settings, so it goes first.
  if (impl_->synth != nullptr) delete_fluid_synth(impl_->synth);
  if (impl_->settings != nullptr) delete_fluid_settings(impl_->settings);
}

AudioBuffer Synth::render(const std::vector<MidiEvent>& input, double max_tail) {
  // Text and other events are dropped here because an event left in the list makes the loop below
  // render up to its time, even one the switch ignores.
  std::vector<MidiEvent> events;
  for (const MidiEvent& e : input)
    if (e.kind != MidiKind::kText && e.kind != MidiKind::kOther) events.push_back(e);
  // Stable, so two controller changes at one instant keep their order and the later one wins.
  std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
    if (a.seconds != b.seconds) return a.seconds < b.seconds;
    return order_within_instant(a.kind) < order_within_instant(b.kind);
  });

  AudioBuffer out;
  out.channels = 2;
  std::vector<float> left(kBlockFrames);
  std::vector<float> right(kBlockFrames);
  std::int64_t rendered = 0;
  const auto render_frames = [&](std::int64_t count) -> double {
    double block_peak = 0.0;
    while (count > 0) {
      const int n = static_cast<int>(std::min<std::int64_t>(count, kBlockFrames));
      std::fill(left.begin(), left.begin() + n, 0.0F);
      std::fill(right.begin(), right.begin() + n, 0.0F);
      fluid_synth_write_float(impl_->synth, n, left.data(), 0, 1, right.data(), 0, 1);
      for (int i = 0; i < n; ++i) {
        out.samples.push_back(left[i]);
        out.samples.push_back(right[i]);
        block_peak =
            std::max({block_peak, std::fabs(static_cast<double>(left[i])), std::fabs(static_cast<double>(right[i]))});
      }
      count -= n;
      rendered += n;
    }
    return block_peak;
  };

  fluid_synth_t* synth = impl_->synth;
  for (const MidiEvent& e : events) {
    // Rounded from the absolute time, so rounding errors do not add up over a long song.
    const auto at = static_cast<std::int64_t>(std::llround(e.seconds * kSampleRate));
    if (at > rendered) render_frames(at - rendered);
    switch (e.kind) {
      case MidiKind::kNoteOn: fluid_synth_noteon(synth, e.channel, e.data1, e.data2); break;
      case MidiKind::kNoteOff: fluid_synth_noteoff(synth, e.channel, e.data1); break;
      case MidiKind::kControl: fluid_synth_cc(synth, e.channel, e.data1, e.data2); break;
      case MidiKind::kProgram: fluid_synth_program_change(synth, e.channel, e.data1); break;
      case MidiKind::kPitchBend: fluid_synth_pitch_bend(synth, e.channel, e.data1); break;
      default: break;
    }
  }

  const double quiet = db_to_gain(kTailSilenceDb);
  const auto max_tail_frames = static_cast<std::int64_t>(max_tail * kSampleRate);
  int quiet_blocks = 0;
  // The limit is tested before each block and may be passed by part of one: a limit of 1000 frames
  // gives up to 1024.
  for (std::int64_t tail = 0; tail < max_tail_frames && quiet_blocks < kTailQuietBlocks; tail += kBlockFrames)
    quiet_blocks = render_frames(kBlockFrames) < quiet ? quiet_blocks + 1 : 0;
  return out;
}

}  // namespace lullabo::content
