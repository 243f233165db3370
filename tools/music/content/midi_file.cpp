/*
 * Decodes a Standard MIDI File held in memory into one list of events with ticks and seconds. Each
 * track chunk gets its own bounded reader; read_track appends its events to the song and its tempo
 * changes to a list shared by all tracks. Only when every track has been read are both sorted and
 * the tempo map built, because a tempo change in one track times the notes of the others. The
 * event times are then filled in from that map, which stays with the song for later tick
 * conversions.
 */
#include "content/midi_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "content/file_util.h"

namespace lullabo::content {

namespace {

constexpr double kDefaultMicrosPerQuarter = 500000.0;
constexpr std::uint8_t kMetaEvent = 0xFF;
constexpr std::uint8_t kSysEx = 0xF0;
constexpr std::uint8_t kSysExContinue = 0xF7;
constexpr std::uint8_t kMetaText = 0x01;
constexpr std::uint8_t kMetaLyric = 0x05;
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr std::uint8_t kMetaTimeSignature = 0x58;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;

// Cursor over the range from begin to end of a byte vector it doesn't own, so the vector must
// outlive it. Reads are checked against end_, not the size of the vector, which keeps a track from
// running on into the next chunk.
class Reader {
 public:
  Reader(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end)
      : bytes_(bytes), pos_(begin), end_(end) {}

  [[nodiscard]] bool done() const { return pos_ >= end_; }
  std::uint8_t peek() const {
    check(1);
    return bytes_[pos_];
  }
  std::uint8_t byte() {
    check(1);
    return bytes_[pos_++];
  }
  std::uint32_t big_endian(int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8U) | byte();
    return v;
  }
  // Seven bits per byte, high bit set on all but the last: 0x81 0x48 gives 1 * 128 + 72 = 200.
  // Four bytes are the most the format allows.
  std::uint32_t variable_length() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t b = byte();
      v = (v << 7U) | (b & 0x7FU);
      if ((b & 0x80U) == 0) return v;
    }
    throw std::runtime_error("MIDI: variable-length number too long");
  }
  std::string text(std::size_t count) {
    check(count);
    std::string s(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
    pos_ += count;
    return s;
  }
  void skip(std::size_t count) {
    check(count);
    pos_ += count;
  }
  [[nodiscard]] std::size_t position() const { return pos_; }

 private:
  void check(std::size_t count) const {
    if (pos_ + count > end_) throw std::runtime_error("MIDI: unexpected end of data");
  }
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_;
  std::size_t end_;
};

struct RawTempo {
  std::int64_t tick;
  double micros_per_quarter;
};

// Appends one track's events to the song. Ticks are absolute from the track's start, summed from
// the delta before each event; seconds are left at 0 for parse_midi to fill in.
void read_track(Reader& r, int track, MidiSong& song, std::vector<RawTempo>& tempos) {
  std::int64_t tick = 0;
  std::uint8_t running = 0;
  while (!r.done()) {
    tick += r.variable_length();
    // Only peeked at, since under running status this byte is already the first data byte of the
    // event and must stay unread.
    std::uint8_t status = r.peek();
    if (status == kMetaEvent) {
      r.byte();
      const std::uint8_t type = r.byte();
      const std::uint32_t length = r.variable_length();
      if (type == kMetaText || type == kMetaLyric) {
        MidiEvent e;
        e.tick = tick;
        e.track = track;
        e.kind = MidiKind::kText;
        e.text = r.text(length);
        song.events.push_back(std::move(e));
      } else if (type == kMetaTempo && length == 3) {
        // Kept aside as raw ticks, because changes from other tracks may still have to go before
        // this one.
        tempos.push_back({tick, static_cast<double>(r.big_endian(3))});
      } else if (type == kMetaTimeSignature && length >= 2) {
        song.meter_numerator = r.byte();
        // The file stores the denominator as a power of two: 3 means 1 << 3 = 8. The song holds a
        // single meter, so a later signature replaces an earlier one.
        song.meter_denominator = 1 << r.byte();
        r.skip(length - 2);
      } else {
        // The largest value over all tracks, so the longest track sets the song's end.
        if (type == kMetaEndOfTrack) song.end_tick = std::max(song.end_tick, tick);
        r.skip(length);
      }
      continue;
    }
    if (status == kSysEx || status == kSysExContinue) {
      r.byte();
      r.skip(r.variable_length());
      continue;
    }
    if ((status & 0x80U) != 0) {
      running = r.byte();
    } else if (running == 0) {
      throw std::runtime_error("MIDI: data byte without status");
    }
    const int type = running & 0xF0;
    MidiEvent e;
    e.tick = tick;
    e.track = track;
    e.channel = running & 0x0F;
    e.data1 = r.byte();
    // Program change (0xC0) and channel pressure (0xD0) carry one data byte; reading a second
    // would swallow the next delta time.
    if (type != 0xC0 && type != 0xD0) e.data2 = r.byte();
    switch (type) {
      // A note-on with velocity 0 is MIDI's other way to write a note-off, often used to keep
      // running status going.
      case 0x90: e.kind = e.data2 == 0 ? MidiKind::kNoteOff : MidiKind::kNoteOn; break;
      case 0x80: e.kind = MidiKind::kNoteOff; break;
      case 0xB0: e.kind = MidiKind::kControl; break;
      case 0xC0: e.kind = MidiKind::kProgram; break;
      case 0xE0:
        e.kind = MidiKind::kPitchBend;
        // Joins two 7-bit halves, low half first: 0 and 64 give 64 << 7 = 8192, the centre
        // position.
        e.data1 = e.data1 | (e.data2 << 7);
        e.data2 = 0;
        break;
      default: e.kind = MidiKind::kOther; break;
    }
    song.events.push_back(std::move(e));
  }
}

}  // namespace

MidiSong parse_midi(const std::vector<std::uint8_t>& bytes) {
  Reader header(bytes, 0, bytes.size());
  if (header.text(4) != "MThd") throw std::runtime_error("MIDI: missing header");
  const std::uint32_t header_length = header.big_endian(4);
  header.big_endian(2);  // format: tracks are merged by time whatever it is
  const int track_count = static_cast<int>(header.big_endian(2));
  const std::uint32_t division = header.big_endian(2);
  // With the top bit set, the division counts frames and subframes instead of ticks per quarter,
  // which the tempo arithmetic below can't use.
  if ((division & 0x8000U) != 0) throw std::runtime_error("MIDI: SMPTE timing is not supported");
  header.skip(header_length - 6);

  MidiSong song;
  song.ticks_per_quarter = static_cast<int>(division);
  std::vector<RawTempo> tempos;
  std::size_t pos = header.position();
  for (int t = 0; t < track_count; ++t) {
    Reader chunk(bytes, pos, bytes.size());
    const std::string id = chunk.text(4);
    const std::uint32_t length = chunk.big_endian(4);
    const std::size_t begin = chunk.position();
    if (id == "MTrk") {
      Reader track(bytes, begin, begin + length);
      read_track(track, t, song, tempos);
    }
    pos = begin + length;
  }

  // Stable, so events on the same tick keep track order, then their order within the track.
  std::stable_sort(song.events.begin(), song.events.end(),
                   [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
  std::stable_sort(tempos.begin(), tempos.end(), [](const RawTempo& a, const RawTempo& b) { return a.tick < b.tick; });

  double seconds = 0.0;
  std::int64_t last_tick = 0;
  double spt = kDefaultMicrosPerQuarter / 1e6 / song.ticks_per_quarter;
  // The entry at tick 0 gives seconds_at something to find for any tick from 0 on, even in a file
  // without tempo events.
  song.tempo_map.push_back({0, 0.0, spt});
  for (const RawTempo& t : tempos) {
    // The stretch up to this change still runs at the old tempo. At 480 ticks per quarter and the
    // default 500000, a change at tick 960 falls at 1.0 s; if it sets 600000, each later tick
    // lasts 0.00125 s.
    seconds += static_cast<double>(t.tick - last_tick) * spt;
    last_tick = t.tick;
    spt = t.micros_per_quarter / 1e6 / song.ticks_per_quarter;
    song.tempo_map.push_back({t.tick, seconds, spt});
  }
  for (MidiEvent& e : song.events) e.seconds = song.seconds_at(e.tick);
  return song;
}

double MidiSong::seconds_at(std::int64_t tick) const {
  auto it = std::upper_bound(tempo_map.begin(), tempo_map.end(), tick,
                             [](std::int64_t t, const TempoChange& c) { return t < c.tick; });
  // The last change at or before the tick. If a file sets its tempo at tick 0, two entries share
  // that tick and the later one, from the file, wins.
  const TempoChange& c = *std::prev(it);
  return c.seconds + static_cast<double>(tick - c.tick) * c.seconds_per_tick;
}

std::int64_t MidiSong::bar_end_after(std::int64_t tick) const {
  const std::int64_t bar = static_cast<std::int64_t>(ticks_per_quarter) * 4 * meter_numerator / meter_denominator;
  // Rounds up to a multiple of the bar length, counting bars from tick 0. In 3/4 at 480 ticks per
  // quarter a bar is 1440: tick 1441 gives 2880, while 1440 stays 1440.
  return (tick + bar - 1) / bar * bar;
}

// Gives 0 for a song without note-offs.
std::int64_t MidiSong::last_note_off_tick() const {
  std::int64_t last = 0;
  for (const MidiEvent& e : events)
    if (e.kind == MidiKind::kNoteOff) last = std::max(last, e.tick);
  return last;
}

MidiSong read_midi_file(const std::filesystem::path& path) {
  const std::string bytes = read_text_file(path);
  return parse_midi(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace lullabo::content
