// lullabo-song: renders one score (the MIDI that abc2midi made of it) to an MP3 and, for the
// animal songs, writes its lyric script from the same notes.
//
//   lullabo-song --midi S.mid --score S.abc --soundfont GM.sf2 --out S.mp3
//                [--lyrics S.lyrics --advance-ticks 51,102] [--loop] [--tail SECONDS] [--summary S.json]
//
// The advance ticks are the lyric ticks (half seconds) at which the song's scenes change.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "content/file_util.h"
#include "content/limiter.h"
#include "content/loudness.h"
#include "content/lyric_builder.h"
#include "content/mp3.h"
#include "content/score_directives.h"
#include "content/synth.h"

namespace {

using namespace lullabo::content;

// Every song and library sound is brought to one loudness, so none is louder than the next.
constexpr double kTargetLufs = -18.0;
// Headroom before encoding: MP3 encoding can raise peaks by a fraction of a dB.
constexpr double kPeakCeilingDbfs = -3.0;
constexpr double kNoCeiling = 100.0;
constexpr double kMaxTailSeconds = 6.0;
constexpr double kEdgeFadeSeconds = 0.004;
constexpr double kEndFadeSeconds = 0.05;
// When a ringing tail is cut short (--tail), it fades out over this long instead.
constexpr double kCutTailFadeSeconds = 0.5;
constexpr int kLoopCycles = 3;  // the middle of three cycles starts and ends inside the music
constexpr Mp3Quality kSongQuality{2, 2};
constexpr double kSecondsPerTick = 0.5;  // a lyric tick is half a second

struct Options {
    std::string midi, score, soundfont, out, lyrics, summary;
    bool loop = false;
    std::optional<double> tail;
    std::optional<SceneChanges> changes;
};

Options parse_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error("missing value after " + a);
            return argv[++i];
        };
        if (a == "--midi") o.midi = value();
        else if (a == "--score") o.score = value();
        else if (a == "--soundfont") o.soundfont = value();
        else if (a == "--out") o.out = value();
        else if (a == "--lyrics") o.lyrics = value();
        else if (a == "--summary") o.summary = value();
        else if (a == "--loop") o.loop = true;
        else if (a == "--tail") o.tail = std::stod(value());
        else if (a == "--advance-ticks") {
            const std::string v = value();
            const auto comma = v.find(',');
            if (comma == std::string::npos) throw std::runtime_error("--advance-ticks wants two ticks: FIRST,SECOND");
            o.changes = SceneChanges{std::stoi(v.substr(0, comma)) * kSecondsPerTick,
                                     std::stoi(v.substr(comma + 1)) * kSecondsPerTick};
        } else throw std::runtime_error("unknown option " + a);
    }
    if (o.midi.empty() || o.score.empty() || o.soundfont.empty() || o.out.empty())
        throw std::runtime_error("usage: lullabo-song --midi M --score S --soundfont F --out O [--lyrics L --advance-ticks A,B] [--loop]");
    if (!o.lyrics.empty() && !o.changes) throw std::runtime_error("--lyrics needs --advance-ticks");
    return o;
}

// Seamless loop: three cycles of the music back to back, keeping the middle one, whose start
// already carries the reverb tail of the cycle before, just as its end runs into the next.
AudioBuffer render_loop(Synth& synth, const MidiSong& song) {
    // The cycle is every bar of the score, trailing rests included. abc2midi ends its tracks a
    // few ticks after the last bar line; a tolerance keeps that from adding a bar.
    const std::int64_t tolerance = song.ticks_per_quarter / 8;
    const std::int64_t last = std::max(song.end_tick, song.last_note_off_tick());
    const double cycle = song.seconds_at(song.bar_end_after(last - tolerance));
    std::vector<MidiEvent> events;
    for (int c = 0; c < kLoopCycles; ++c)
        for (MidiEvent e : song.events) {
            e.seconds += c * cycle;
            events.push_back(e);
        }
    AudioBuffer all = synth.render(events, 0.0);
    // The loop is the second cycle, one cycle in and one cycle long: it starts
    // with the first cycle's tails already sounding, as it will when it repeats.
    const auto begin = static_cast<std::size_t>(std::llround(cycle * kSampleRate));
    AudioBuffer loop;
    loop.channels = all.channels;
    loop.samples.assign(all.samples.begin() + static_cast<std::ptrdiff_t>(begin * all.channels),
                        all.samples.begin() + static_cast<std::ptrdiff_t>(2 * begin * all.channels));
    return loop;
}

double first_tempo_bpm(const MidiSong& song) {
    const double spt = song.tempo_map.size() > 1 ? song.tempo_map[1].seconds_per_tick : song.tempo_map[0].seconds_per_tick;
    return 60.0 / (spt * song.ticks_per_quarter);
}

int run(const Options& o) {
    const std::string abc = read_text_file(o.score);
    const ScoreDirectives directives = parse_directives(abc);
    MidiSong song = read_midi_file(o.midi);
    apply_layers(song, directives.layers);

    SynthSettings settings;
    settings.reverb = directives.reverb;
    Synth synth(o.soundfont, settings);
    AudioBuffer audio = o.loop ? render_loop(synth, song) : synth.render(song.events, o.tail.value_or(kMaxTailSeconds));
    if (!o.loop) fade_edges(audio, kEdgeFadeSeconds, o.tail ? kCutTailFadeSeconds : kEndFadeSeconds);
    normalise(audio, kTargetLufs, kNoCeiling);
    const double limited_db = limit_peaks(audio, kPeakCeilingDbfs);
    write_mp3(o.out, audio, kSongQuality);

    nlohmann::json summary = {{"file", o.out},
                              {"seconds", audio.seconds()},
                              {"tempo_bpm", first_tempo_bpm(song)},
                              {"meter", std::to_string(song.meter_numerator) + "/" + std::to_string(song.meter_denominator)},
                              {"loudness_lufs", integrated_loudness(audio)},
                              {"peak_dbfs", peak_dbfs(audio)},
                              {"limiter_db", limited_db}};
    if (!o.lyrics.empty()) {
        const std::vector<LyricRow> rows = build_script_rows(sung_lines(song), *o.changes, audio.seconds());
        write_if_changed(o.lyrics, format_script(rows));
        nlohmann::json breaks = nlohmann::json::array();
        for (const LyricRow& r : rows)
            if (r.text == kBreakText) breaks.push_back({r.start, r.end});
        summary["breaks"] = breaks;
        summary["scene_changes"] = {o.changes->first, o.changes->second};
    }
    if (!o.summary.empty()) write_if_changed(o.summary, summary.dump(2) + "\n");
    std::printf("%s: %.1f s, %.1f LUFS, peak %.1f dBFS\n", o.out.c_str(), audio.seconds(),
                summary["loudness_lufs"].get<double>(), summary["peak_dbfs"].get<double>());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(parse_options(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lullabo-song: %s\n", e.what());
        return 1;
    }
}
