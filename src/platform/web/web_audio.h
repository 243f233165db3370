// Sound through the browser's Web Audio: files are fetched and decoded by the
// page; a channel's position is read from the audio clock, so the app follows
// the music as it is heard. Lengths come from the build's table, so a sound's
// length is known before it is decoded, as the desktop knows it from the file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/event_loop.h"
#include "platform/sound.h"

namespace lullabo {

// What the build measured of each sound file: path under the assets -> lengths.
struct SoundLength {
  double ms = 0;
  std::optional<double> header_ms;
};
using SoundLengths = std::map<std::string, SoundLength, std::less<>>;
// The table's text (a line a file: path, ms, header ms or "-"), read.
SoundLengths parse_sound_lengths(const std::string& text);
// A library sound's file under the assets: library/NAME.mp3.
std::string library_sound_path(std::string_view name);

class WebAudio final : public Audio {
 public:
  WebAudio(EventLoop& loop, std::string url_root, const SoundLengths& lengths);
  ~WebAudio() override;

  SoundPtr library_sound(std::string_view name) override;
  SoundPtr load(const std::string& path) override;
  void stop_all() override;

  // The page says a channel played to its end.
  static void channel_ended(int id);

 private:
  class WebSound;
  class WebChannel;
  EventLoop& loop_;
  std::string url_root_;
  const SoundLengths& lengths_;
};

}  // namespace lullabo
