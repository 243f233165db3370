#include "content/song_timing.h"

#include <cmath>
#include <stdexcept>

#include "content/lyric_script.h"

namespace lullabo::content {

namespace {

// A downbeat may lie this far from where the display wants it (abc2midi rounds to its ticks).
constexpr double kGridTolerance = 0.002;
constexpr double kTimeResolution = 1000.0;

double phase_error(double downbeat) {
  const double d = downbeat - kLineLead - kDisplayPhase;
  return d - std::round(d / kDisplayStep) * kDisplayStep;
}

}  // namespace

double nearest_display_moment(double seconds) {
  return kDisplayPhase + std::round((seconds - kDisplayPhase) / kDisplayStep) * kDisplayStep;
}

double fit_to_display_grid(MidiSong& song) {
  const std::vector<SungPhrase> phrases = sung_phrases(song);
  if (phrases.empty()) return 0.0;
  double delay = -phase_error(phrases.front().syllables.front().on);
  if (delay < 0) delay += kDisplayStep;
  for (MidiEvent& e : song.events) e.seconds += delay;
  for (const SungPhrase& p : sung_phrases(song))
    if (std::fabs(phase_error(p.syllables.front().on)) > kGridTolerance)
      throw std::runtime_error("timing: line \"" + p.text + "\" starts " + format_time(p.syllables.front().on) +
                               " s into the song, off the display's half seconds (bars must last whole half "
                               "seconds and lines start on downbeats)");
  return delay;
}

SungLine shown_line(double first_sound, double last_sound, const std::string& text) {
  const double shown = nearest_display_moment(first_sound);
  // A start in the middle of the half second [shown + 0.25, shown + 0.75): its tick is shown at `shown`.
  const double start = shown + kDisplayStep;
  const double end = start + (last_sound - shown);
  return {std::round(start * kTimeResolution) / kTimeResolution, std::round(end * kTimeResolution) / kTimeResolution,
          text};
}

}  // namespace lullabo::content
