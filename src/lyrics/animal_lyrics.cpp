/*
 * Drives a karaoke line from the playing song's position. addLyrics reads the script, starts the
 * song and hooks chkLyrics to the frame loop; there the position becomes a half-second tick and is
 * compared with the start ticks of the row at lpos and the one after it. A match copies the row
 * into starting, ending and display_lyrics, and addText lays the text out twice and slides a mask
 * over the white copy. already_here is the gate that keeps addText to one row at a time.
 */
#include "lyrics/animal_lyrics.h"

#include <algorithm>
#include <cmath>

#include "lyrics/lyric_script.h"
#include "platform/debug.h"

namespace lullabo {

animal_lyrics::animal_lyrics(Platform& screen)
    : lyrics_stage(screen),
      size_(compute_screen_size(screen.device)),
      _width(size_.width),
      _height(size_.height),
      myFont(screen.font("Font1")),
      format1{myFont, kFontSize, true, kBlack, kRim, kCreamRim},
      format2{myFont, kFontSize, true, kWhite, kRim, kIndigoRim},
      lyrics_txt(std::make_shared<TextField>(format1)),
      lyrics_highlight(std::make_shared<TextField>(format2)),
      lyrics_mclip(std::make_shared<Sprite>()),
      lyrics_mclip2(std::make_shared<Sprite>()),
      mc(screen.library.create_or_stand_in("mask_mc")) {}

// The frame callback captures this, so it has to come off the stage before the object goes.
animal_lyrics::~animal_lyrics() { lyrics_stage.stage.off_frame(step_); }

void animal_lyrics::addLyrics(const std::string& key, const std::string& songs_folder) {
  click_btn = key;
  const std::string script_file = lyric_script_file(key);
  const auto script = lyrics_stage.read_asset(script_file);
  if (!script) debug_line("Lyric script not found: " + script_file);
  _lyrics = script.value_or("");
  // Left in place, a newline after the last "$" would make the last field non-empty, and
  // script_fault would report the script.
  if (!_lyrics.empty() && _lyrics.back() == '\n') _lyrics.pop_back();
  lyrics_arr = split_fields(_lyrics);
  if (const std::string fault = script ? script_fault(lyrics_arr) : ""; !fault.empty())
    debug_line("Lyric script " + script_file + ": " + fault);
  _sound = lyrics_stage.audio.load(songs_folder + song_file(key));  // a file it cannot load, the audio names
  sound_channel_lyrics = _sound ? _sound->play(0, 1) : nullptr;
  attach_step();
}

double animal_lyrics::row_tick(int field) const { return start_tick(field_number(lyrics_arr, field)); }

void animal_lyrics::take_row(int field) {
  starting = field_number(lyrics_arr, field);
  ending = field_number(lyrics_arr, field + 1);
  display_lyrics = size_t(field + 2) < lyrics_arr.size() ? lyrics_arr[field + 2] : "";
}

void animal_lyrics::chkLyrics() {
  if (!sound_channel_lyrics) return;
  const double position_ms = sound_channel_lyrics->position();  // one reading for both
  lyrics_pos_exact = position_ms / kTickMs;
  lyrics_pos = lyric_tick(position_ms);

  // A row that starts at 12.3 s has start tick 24, which the song holds from 11750 ms to just
  // under 12250 ms. A NaN start equals no tick, so such a row never shows here.
  if (lyrics_pos == row_tick(lpos)) {
    take_row(lpos);
    addText();
    // Opens the gate after a second even if the wipe is still running; onFinishTween opens it
    // earlier when the wipe is shorter.
    lyrics_stage.loop.after_ms(kHoldMs, lifetime_.guard([this] { setAlready_here(); }));
  }
  if (lyrics_pos == row_tick(lpos + 3)) {
    if (!lyrics_skip) {
      lpos += 3;  // the row before was missed: skip it
      lyrics_skip = true;
    }
    take_row(lpos);
    addText();
  }
}

void animal_lyrics::setAlready_here() {
  lyrics_skip = false;
  already_here = false;
}

void animal_lyrics::onFinishTween() { already_here = false; }

void animal_lyrics::addText() {
  // A refused row leaves lpos where it is, so chkLyrics tries it again at the next frame while its
  // tick lasts.
  if (already_here) return;
  already_here = true;

  lyrics_mclip->add_child(lyrics_txt);
  lyrics_mclip2->add_child(lyrics_highlight);
  Container& top = lyrics_stage.stage.root();
  top.add_child(lyrics_mclip);
  top.add_child(lyrics_mclip2);
  top.add_child(mc);
  scalingheight(*mc, kLineHeight);

  lyrics_txt->set_text(display_lyrics);
  lyrics_highlight->set_text(display_lyrics);

  lyrics_mclip->set_height(kLineHeight * _height);
  // The height fixes the y scale, and copying it to x keeps the letters in proportion. Widths are
  // read only after this.
  lyrics_mclip->set_scale_x(lyrics_mclip->scale_y());
  lyrics_mclip2->set_height(lyrics_mclip->height());
  lyrics_mclip2->set_scale_x(lyrics_mclip->scale_x());
  for (Sprite* line : {lyrics_mclip.get(), lyrics_mclip2.get()}) {
    line->set_x(_width / 2 - line->width() / 2);
    line->set_y(_height - line->height());
  }

  lyrics_mclip2->set_mask(mc);
  // The mask gets the line's width before its start is worked out, one width to the left. On a
  // screen 1000 wide, a line of 600 stands at 200 and the mask slides from -400 to 200.
  mc->set_width(lyrics_mclip->width());
  mc->set_x(lyrics_mclip->x() - mc->width());
  mc->set_y(lyrics_mclip->y());

  // Without a script the single blank field gives a start of 0 and an end of NaN; the wipe then
  // takes 0 s, as it does when a row ends before it starts.
  const double wipe_seconds = std::isfinite(ending - starting) ? std::max(0.0, ending - starting) : 0.0;
  lyricTween = lyrics_stage.stage.start_motion(mc, Property::kX, mc->x(), lyrics_mclip->x(), wipe_seconds);
  lyricTween->on_finish(lifetime_.guard([this] { onFinishTween(); }));
  lpos += 3;
}

void animal_lyrics::attach_step() {
  // The check keeps chkLyrics from being hooked twice; resuming after a pause therefore needs
  // off_frame to leave step_ empty.
  if (!step_) step_ = lyrics_stage.stage.on_frame([this] { chkLyrics(); });
}

// Holds the wipe and the tick only. The song's channel is not touched here.
void animal_lyrics::tweenPause() {
  if (lyricTween) lyricTween->stop();
  lyrics_stage.stage.off_frame(step_);
}

void animal_lyrics::tweenResume() {
  if (lyricTween) lyricTween->resume();
  attach_step();
}

void animal_lyrics::removeLyrics() {
  // addText puts both lines on the stage together, so one parent tells for both; without it no row
  // has been shown.
  if (lyrics_mclip2->parent()) {
    lyrics_mclip->remove_child(lyrics_txt.get());
    lyrics_mclip2->remove_child(lyrics_highlight.get());
    lyrics_stage.stage.root().remove_child(lyrics_mclip.get());
    lyrics_stage.stage.root().remove_child(lyrics_mclip2.get());
    if (mc->parent()) mc->parent()->remove_child(mc.get());
  }
  if (sound_channel_lyrics) sound_channel_lyrics->stop();
  sound_channel_lyrics.reset();
  lyrics_stage.stage.off_frame(step_);
  already_here = false;
  lpos = 0;
}

}  // namespace lullabo
