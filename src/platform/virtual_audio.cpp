/*
 * Simulates playback with timers on the event loop. Playing a sound makes a channel, sets a timer
 * for what remains of it and logs the play; the timer's callback ends the channel, and its
 * position is worked out from the clock. The timer's callback holds the channel strongly while
 * channels_ holds it weakly, so counting and stopping skip channels already gone.
 */
#include "platform/virtual_audio.h"

#include <algorithm>
#include <cmath>

namespace lullabo {

class VirtualAudio::VirtualChannel final : public SoundChannel, public std::enable_shared_from_this<VirtualChannel> {
 public:
  VirtualChannel(EventLoop& loop, double length_ms, double start_ms, int times)
      : loop_(loop), length_(length_ms), start_pos_(start_ms), times_(times), started_(loop.now()) {}

  void begin() {
    // A sound of 1000 ms played 3 times from 500 has 2500 ms left; a start past the end gives 0,
    // not a negative delay.
    const double remaining = std::max(0.0, length_ * times_ - start_pos_);
    // The loop keeps a playing channel alive, as a sound goes on whether or not anyone holds it.
    end_ = loop_.after_ms(remaining, [self = shared_from_this()] { self->finish(); });
  }

  double position() const override {
    if (!playing_) return stopped_pos_;
    const double at = start_pos_ + to_ms(loop_.now() - started_);
    // Time wraps at each repeat: 1250 ms into a 1000 ms sound played twice is 250. The 1e-9 keeps
    // the very end inside the last pass, where fmod would otherwise give 0.
    return length_ > 0 ? std::fmod(std::min(at, length_ * times_ - 1e-9), length_) : 0;
  }
  void stop() override {
    if (!playing_) return;
    // Read before playing_ is cleared, since position() then returns stopped_pos_ itself. A
    // stopped channel does not call complete(); only finish() does.
    stopped_pos_ = position();
    playing_ = false;
    loop_.cancel(end_);
  }
  bool playing() const override { return playing_; }

 private:
  void finish() {
    playing_ = false;
    stopped_pos_ = length_;
    complete();
  }

  EventLoop& loop_;
  double length_, start_pos_;
  int times_;
  Micros started_;
  TimerId end_;
  bool playing_ = true;
  double stopped_pos_ = 0;
};

class VirtualAudio::VirtualSound final : public Sound {
 public:
  VirtualSound(VirtualAudio& audio, std::string name, double length)
      : audio_(audio), name_(std::move(name)), length_(length) {}

  ChannelPtr play(double start_ms, int times) override {
    times = std::max(1, times);
    auto channel = std::make_shared<VirtualChannel>(audio_.loop_, length_, std::max(0.0, start_ms), times);
    // Not in the constructor: shared_from_this() needs the shared_ptr to exist already.
    channel->begin();
    // The log has start_ms as the caller gave it, even if negative, but times after it was raised
    // to at least 1.
    audio_.plays_.push_back({name_, start_ms, times, audio_.loop_.now()});
    std::erase_if(audio_.channels_, [](const auto& w) { return w.expired(); });
    audio_.channels_.push_back(channel);
    return channel;
  }
  double length_ms() const override { return length_; }

 private:
  VirtualAudio& audio_;
  std::string name_;
  double length_;
};

SoundPtr VirtualAudio::library_sound(std::string_view name) {
  const auto length = length_of_(name);
  return length ? std::make_shared<VirtualSound>(*this, std::string(name), *length) : nullptr;
}

SoundPtr VirtualAudio::load(const std::string& path) { return library_sound(path); }

void VirtualAudio::stop_all() {
  for (const auto& w : channels_)
    if (auto c = w.lock()) c->stop();
  channels_.clear();
}

int VirtualAudio::playing_count() const {
  return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [](const auto& w) {
    auto c = w.lock();
    return c && c->playing();
  }));
}

}  // namespace lullabo
