// Sound through SDL2_mixer. Songs (files longer than kStreamFromSeconds)
// stream through SDL_mixer's one music stream, report a smoothed position
// and can start anywhere; effects and library sounds are decoded into memory
// and mix on their own channels, so the home music and the title music play
// together with each other and with a song. Completions are posted to the
// event thread; a stopped channel never completes, although SDL_mixer runs
// its finish hooks on a halt too.
#pragma once

#include <memory>
#include <string>

#include "platform/event_loop.h"
#include "platform/sound.h"

namespace lullabo {

class SdlAudio final : public Audio {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kBufferFrames = 1024;  // about 23 ms: the step of the music position
  static constexpr int kMixChannels = 32;     // grows when every channel is busy
  static constexpr double kStreamFromSeconds = 15;

  // Opens the sound device, or SDL's dummy driver where there is none
  // (nothing is heard, time still passes). nullptr when neither opens.
  // Relative file paths are taken from `root_dir`; library sounds are
  // `root_dir`/library/NAME.mp3.
  static std::unique_ptr<SdlAudio> open(EventLoop& loop, std::string root_dir);
  ~SdlAudio() override;

  SoundPtr library_sound(std::string_view name) override;
  SoundPtr load(const std::string& path) override;
  void stop_all() override;

  // Whether a song (the music stream) is playing now.
  bool song_playing() const;
  // True when the dummy driver stands in for a missing device.
  bool on_dummy_driver() const;

  struct Mixer;

 private:
  explicit SdlAudio(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
  std::shared_ptr<Mixer> mixer_;
};

}  // namespace lullabo
