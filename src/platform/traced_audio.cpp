/*
 * Wraps an audio backend so that a play which starts a channel also writes a trace line. The outer
 * wrapper puts a second one round each sound it hands out, and that one keeps the name or path the
 * sound was asked for until play() needs it. Lengths, channels and stop_all() pass through
 * unchanged.
 */
#include "platform/traced_audio.h"

#include <string>

#include "platform/debug.h"

namespace lullabo {
namespace {

class TracedSound final : public Sound {
 public:
  TracedSound(SoundPtr sound, std::string name) : sound_(std::move(sound)), name_(std::move(name)) {}
  ChannelPtr play(double start_ms, int times) override {
    ChannelPtr channel = sound_->play(start_ms, times);
    // Traced after the start, so a play that gives no channel leaves no line.
    if (channel) trace_line("sound " + name_);
    return channel;
  }
  double length_ms() const override { return sound_->length_ms(); }

 private:
  SoundPtr sound_;
  std::string name_;
};

class TracedAudio final : public Audio {
 public:
  explicit TracedAudio(std::unique_ptr<Audio> audio) : audio_(std::move(audio)) {}
  SoundPtr library_sound(std::string_view name) override { return traced(audio_->library_sound(name), name); }
  SoundPtr load(const std::string& path) override { return traced(audio_->load(path), path); }
  void stop_all() override { audio_->stop_all(); }

 private:
  static SoundPtr traced(SoundPtr sound, std::string_view name) {
    // Null stays null: callers can still tell a failed load, and play() has a sound to call.
    return sound ? std::make_shared<TracedSound>(std::move(sound), std::string(name)) : nullptr;
  }
  std::unique_ptr<Audio> audio_;
};

}  // namespace

std::unique_ptr<Audio> trace_sounds(std::unique_ptr<Audio> audio) {
  return std::make_unique<TracedAudio>(std::move(audio));
}

}  // namespace lullabo
