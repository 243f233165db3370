// The song and its karaoke line. Plays the song of an animal key, keeps the
// lyric tick (the song position in half seconds) that the scenes advance on,
// and shows each lyric row at the bottom of the screen in black, wiped to
// white from left to right while it is sung.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/lifetime.h"
#include "platform/platform.h"
#include "screen/layout.h"
#include "screen/screen_size.h"

namespace lullabo {

class animal_lyrics {
 public:
  static constexpr double kLineHeight = 0.08;  // of the screen height, for the line and the mask
  static constexpr double kHoldMs = 1000;      // a line shown holds the next one back this long at most
  static constexpr double kTickMs = 500;       // one lyric tick
  static constexpr double kFontSize = 96;      // the text is laid out at this size and then scaled
  static constexpr std::uint32_t kBlack = 0;
  static constexpr std::uint32_t kWhite = 16777215;
  // Each line has a rim in the other line's spirit, so that black and white
  // both read over a day sky, a night meadow or a dark tree: cream round the
  // black line, indigo round the white one.
  static constexpr double kRim = 0.06;
  static constexpr std::uint32_t kCreamRim = 0xFFF4DE;
  static constexpr std::uint32_t kIndigoRim = 0x2E3A6B;

  explicit animal_lyrics(Platform& screen);
  ~animal_lyrics();
  animal_lyrics(const animal_lyrics&) = delete;
  animal_lyrics& operator=(const animal_lyrics&) = delete;

  // Starts the song of `key` from `songs_folder` ("" or "sung/", in front of its file) and its line.
  void addLyrics(const std::string& key, const std::string& songs_folder = "");
  void tweenPause();
  void tweenResume();
  void removeLyrics();
  void scalingheight(DisplayObject& clip, double percent) { scale_to_height(clip, percent, size_); }

  // Read by the scene controllers on every tick; NaN until the first step.
  double lyrics_pos = std::numeric_limits<double>::quiet_NaN();
  // The playing song; the player listens for its end, stops it on pause and
  // replaces it on resume.
  ChannelPtr sound_channel_lyrics;
  SoundPtr _sound;

  // For tests and the development aid.
  int next_row_field() const { return lpos; }
  const std::string& shown_text() const { return lyrics_txt->text(); }
  bool line_on_screen() const { return lyrics_mclip2->parent() != nullptr; }
  const DisplayObject& mask() const { return *mc; }
  const DisplayObject& black_line() const { return *lyrics_mclip; }

 private:
  void chkLyrics();
  void attach_step();
  void addText();
  void onFinishTween();
  void setAlready_here();
  double row_tick(int field) const;  // start tick of the row whose first field is `field`
  void take_row(int field);

  Platform& lyrics_stage;
  ScreenSize size_;
  double _width, _height;
  std::string click_btn;
  std::string _lyrics;
  std::vector<std::string> lyrics_arr;
  int lpos = 0;
  double lyrics_pos_exact = 0;
  double starting = 0, ending = 0;
  std::string display_lyrics;
  bool already_here = false;
  bool lyrics_skip = false;

  std::shared_ptr<const Font> myFont;
  TextFormat format1, format2;
  std::shared_ptr<TextField> lyrics_txt, lyrics_highlight;
  std::shared_ptr<Sprite> lyrics_mclip, lyrics_mclip2;
  DisplayPtr mc;
  std::shared_ptr<Motion> lyricTween;
  FrameListener step_;
  Lifetime lifetime_;
};

}  // namespace lullabo
