#pragma once
// Reads Standard MIDI Files (as written by abc2midi) into timed events.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lullabo::content {

// General MIDI's percussion channel (channel 10, counted from 0).
inline constexpr int kDrumChannel = 9;

enum class MidiKind { kNoteOn, kNoteOff, kControl, kProgram, kPitchBend, kText, kOther };

struct MidiEvent {
  double seconds = 0.0;   // from the start of the file, through the tempo map
  std::int64_t tick = 0;  // absolute tick
  int track = 0;
  MidiKind kind = MidiKind::kOther;
  int channel = 0;   // 0-based MIDI channel for channel messages
  int data1 = 0;     // key, controller number, program, or pitch-bend value (0..16383)
  int data2 = 0;     // velocity or controller value
  std::string text;  // text and lyric meta events
};

struct MidiSong {
  int ticks_per_quarter = 480;
  int meter_numerator = 4;
  int meter_denominator = 4;
  std::vector<MidiEvent> events;  // sorted by tick, then by file order
  std::int64_t end_tick = 0;      // the latest end-of-track: trailing rests count

  // Converts an absolute tick through the song's tempo map.
  [[nodiscard]] double seconds_at(std::int64_t tick) const;
  // Tick of the end of the bar that contains `tick` (or `tick` itself on a bar line).
  [[nodiscard]] std::int64_t bar_end_after(std::int64_t tick) const;
  // Tick of the last note-off.
  [[nodiscard]] std::int64_t last_note_off_tick() const;

  struct TempoChange {
    std::int64_t tick;
    double seconds;
    double seconds_per_tick;
  };
  std::vector<TempoChange> tempo_map;
};

// Parses the file; throws std::runtime_error on malformed input.
[[nodiscard]] MidiSong read_midi_file(const std::filesystem::path& path);
[[nodiscard]] MidiSong parse_midi(const std::vector<std::uint8_t>& bytes);

}  // namespace lullabo::content
