// Sound playback: sounds from the library or from files, played from a
// position a given number of times on a channel that reports its position and
// its natural end. A stopped channel never reports an end.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lullabo {

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  // Milliseconds into the sound of the pass that is playing.
  virtual double position() const = 0;
  virtual void stop() = 0;
  virtual bool playing() const = 0;
  // The channel's level, from 1 (as the sound was made) down to 0 (silent);
  // it holds for the rest of the channel, its later passes included.
  virtual void set_volume(double level) { volume_ = std::clamp(level, 0.0, 1.0); }
  double volume() const { return volume_; }
  // Runs on the event thread when the channel has played to its end; nullptr detaches.
  void on_complete(std::function<void()> handler) { on_complete_ = std::move(handler); }

 protected:
  void complete() {
    if (auto handler = on_complete_) handler();
  }
  double volume_ = 1;

 private:
  std::function<void()> on_complete_;
};
using ChannelPtr = std::shared_ptr<SoundChannel>;

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts a new channel at `start_ms`, playing `times` passes in a row;
  // nullptr when the sound cannot play.
  virtual ChannelPtr play(double start_ms = 0, int times = 1) = 0;
  virtual double length_ms() const = 0;
};
using SoundPtr = std::shared_ptr<Sound>;

class Audio {
 public:
  virtual ~Audio() = default;
  // A sound compiled into the app, by its library name.
  virtual SoundPtr library_sound(std::string_view name) = 0;
  // Starts loading a sound file; it can be played at once. nullptr when the
  // file cannot even be opened.
  virtual SoundPtr load(const std::string& path) = 0;
  virtual void stop_all() = 0;
};

}  // namespace lullabo
