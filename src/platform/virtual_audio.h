// Sound on the virtual clock, for tests and headless runs: nothing is heard,
// channels last as long as their sounds and end through the event loop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/sound.h"

namespace lullabo {

class VirtualAudio final : public Audio {
 public:
  // Length in milliseconds of a library sound or a file; nullopt when it does not exist.
  using LengthOf = std::function<std::optional<double>(std::string_view name)>;

  struct Play {
    std::string name;
    double start_ms;
    int times;
    Micros at;
  };

  VirtualAudio(EventLoop& loop, LengthOf length_of) : loop_(loop), length_of_(std::move(length_of)) {}

  SoundPtr library_sound(std::string_view name) override;
  SoundPtr load(const std::string& path) override;
  void stop_all() override;

  // Every play so far, in order.
  const std::vector<Play>& plays() const { return plays_; }
  int playing_count() const;

 private:
  class VirtualSound;
  class VirtualChannel;

  EventLoop& loop_;
  LengthOf length_of_;
  std::vector<Play> plays_;
  std::vector<std::weak_ptr<VirtualChannel>> channels_;
};

}  // namespace lullabo
