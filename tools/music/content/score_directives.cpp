/*
 * Reads the mixing lines out of a score's text and applies the layers among them to a parsed song.
 * Each directive line is split into a key-value map; known keys are taken out of the map one by
 * one, and whatever is left over is an error, so a misspelt key can't pass unnoticed. apply_layers
 * then copies the notes of a layer's track to a new channel, with its own instrument and mix
 * settings, and leaves the original notes as they were.
 */
#include "content/score_directives.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace lullabo::content {

namespace {

constexpr std::string_view kPrefix = "%%lullabo";
constexpr int kFirstLayerChannel = 16;  // above the channels abc2midi hands out
constexpr int kMidiMax = 127;
constexpr int kControlVolume = 7;
constexpr int kControlPan = 10;
constexpr int kControlReverb = 91;

// Splits at the first "=" of each word, so a value can't contain spaces. If a key is repeated, the
// last one counts. The line is passed only for the error message.
std::map<std::string, std::string> key_values(std::istringstream& words, const std::string& line) {
  std::map<std::string, std::string> kv;
  std::string word;
  while (words >> word) {
    const auto eq = word.find('=');
    if (eq == std::string::npos) throw std::runtime_error("score: expected key=value in: " + line);
    kv[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return kv;
}

// A missing key leaves the default in place. A key that is found is erased, which is what
// reject_rest depends on.
void take(std::map<std::string, std::string>& kv, const std::string& key,
          const std::function<void(const std::string&)>& set) {
  auto it = kv.find(key);
  if (it == kv.end()) return;
  set(it->second);
  kv.erase(it);
}

void reject_rest(const std::map<std::string, std::string>& kv, const std::string& line) {
  if (!kv.empty()) throw std::runtime_error("score: unknown key \"" + kv.begin()->first + "\" in: " + line);
}

}  // namespace

ScoreDirectives parse_directives(const std::string& abc_text) {
  ScoreDirectives d;
  std::istringstream lines(abc_text);
  std::string line;
  while (std::getline(lines, line)) {
    // Matches only at the very start of a line; an indented directive is passed over like any
    // other score line.
    if (line.rfind(kPrefix, 0) != 0) continue;
    std::istringstream words(line.substr(kPrefix.size()));
    std::string what;
    words >> what;
    auto kv = key_values(words, line);
    if (what == "layer") {
      Layer l;
      take(kv, "track", [&](const std::string& v) { l.track = std::stoi(v); });
      take(kv, "program", [&](const std::string& v) { l.program = std::stoi(v); });
      take(kv, "velocity", [&](const std::string& v) { l.velocity_percent = std::stoi(v); });
      take(kv, "transpose", [&](const std::string& v) { l.transpose = std::stoi(v); });
      take(kv, "volume", [&](const std::string& v) { l.volume = std::stoi(v); });
      take(kv, "pan", [&](const std::string& v) { l.pan = std::stoi(v); });
      take(kv, "reverb", [&](const std::string& v) { l.reverb = std::stoi(v); });
      reject_rest(kv, line);
      d.layers.push_back(l);
    } else if (what == "reverb") {
      // Writes straight into the one shared setting, so a second reverb line changes just the keys
      // it names, whereas each layer line adds a layer.
      take(kv, "room", [&](const std::string& v) { d.reverb.room = std::stod(v); });
      take(kv, "damping", [&](const std::string& v) { d.reverb.damping = std::stod(v); });
      take(kv, "width", [&](const std::string& v) { d.reverb.width = std::stod(v); });
      take(kv, "level", [&](const std::string& v) { d.reverb.level = std::stod(v); });
      reject_rest(kv, line);
    } else {
      throw std::runtime_error("score: unknown directive: " + line);
    }
  }
  return d;
}

// Needs events whose seconds are already filled in, as parse_midi leaves them, because the final
// sort goes by seconds.
void apply_layers(MidiSong& song, const std::vector<Layer>& layers) {
  std::set<int> used;
  for (const MidiEvent& e : song.events)
    if (e.kind != MidiKind::kText) used.insert(e.channel);
  int next_channel = kFirstLayerChannel;
  std::vector<MidiEvent> added;
  for (const Layer& layer : layers) {
    while (used.count(next_channel) != 0 || next_channel % 16 == kDrumChannel) ++next_channel;
    // Counting up from 16, the loop above skips 25, as 25 % 16 = 9 is the drum channel: ten layers
    // in a song using only channels 0 to 15 get 16 to 24 and 26.
    const int channel = next_channel++;
    const auto setup = [&](MidiKind kind, int a, int b) {
      MidiEvent e;
      e.kind = kind;
      e.channel = channel;
      e.data1 = a;
      e.data2 = b;
      e.track = layer.track;
      added.push_back(e);
    };
    // These events keep the default time of 0 and are added ahead of the layer's notes, so the
    // stable sort leaves them in front even of a note at 0.
    setup(MidiKind::kProgram, layer.program, 0);
    setup(MidiKind::kControl, kControlVolume, layer.volume);
    setup(MidiKind::kControl, kControlPan, layer.pan);
    setup(MidiKind::kControl, kControlReverb, layer.reverb);
    bool any = false;
    for (const MidiEvent& e : song.events) {
      if (e.track != layer.track || (e.kind != MidiKind::kNoteOn && e.kind != MidiKind::kNoteOff)) continue;
      MidiEvent copy = e;
      copy.channel = channel;
      // Note-on and note-off are clamped alike, so they still pair up: key 120 raised by 12
      // becomes 127 in both.
      copy.data1 = std::clamp(e.data1 + layer.transpose, 0, kMidiMax);
      // Velocity 80 at 55 percent gives 44. The floor of 1 matters because velocity 0 would mean a
      // note-off.
      if (e.kind == MidiKind::kNoteOn) copy.data2 = std::clamp(e.data2 * layer.velocity_percent / 100, 1, kMidiMax);
      added.push_back(copy);
      any = true;
    }
    if (!any)
      throw std::runtime_error("score: layer names track " + std::to_string(layer.track) + ", which has no notes");
  }
  // Added only after all layers are done, so two layers on the same track both copy the original
  // notes and not each other's.
  song.events.insert(song.events.end(), added.begin(), added.end());
  std::stable_sort(song.events.begin(), song.events.end(),
                   [](const MidiEvent& a, const MidiEvent& b) { return a.seconds < b.seconds; });
}

}  // namespace lullabo::content
