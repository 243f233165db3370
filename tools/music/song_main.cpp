// lullabo-song: renders one score (the MIDI that abc2midi made of it) to an MP3 and, for the
// animal songs, writes its lyric script from the same notes.
//
//   lullabo-song --midi S.mid --score S.abc --soundfont GM.sf2 --out S.mp3
//                [--lyrics S.lyrics --advance-ticks 51,102] [--loop] [--tail SECONDS] [--summary S.json]
//                [--sung-out SUNG.mp3 --phones-script phones.scm --voice-cache DIR]
//
// The advance ticks are the lyric ticks (half seconds) at which the song's scenes change.
// With --sung-out the song is also written with its words sung over the same accompaniment.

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
#include "voice/festival_phones.h"
#include "voice/hts_singer.h"
#include "voice/voice_track.h"

namespace {

using namespace lullabo::content;
namespace voice = lullabo::voice;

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
// The sung voice sits this far above everything else, loud enough to follow the words
// without standing apart from the music.
constexpr double kLeadOverAccompanimentLu = 5.0;
// Under a singer the hummed "ooh" that doubles the tune steps back by this share of its velocity.
constexpr int kSungOohVelocityPercent = 55;
constexpr int kSungLevelPasses = 3;
constexpr double kVoiceCrestDb = 10.0;
constexpr int kVoiceOohsProgram = 53;  // General MIDI "Voice Oohs", counted from 0

struct Options {
    std::string midi, score, soundfont, out, lyrics, summary;
    std::string sung_out, phones_script, voice_cache;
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
        else if (a == "--sung-out") o.sung_out = value();
        else if (a == "--phones-script") o.phones_script = value();
        else if (a == "--voice-cache") o.voice_cache = value();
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
    if (!o.sung_out.empty() && (o.phones_script.empty() || o.voice_cache.empty()))
        throw std::runtime_error("--sung-out needs --phones-script and --voice-cache");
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

// The hummed "ooh" doubling the tune, softer, so the singer carries it.
std::vector<MidiEvent> oohs_under_singer(std::vector<MidiEvent> events) {
    std::map<int, int> program;
    for (MidiEvent& e : events) {
        if (e.kind == MidiKind::kProgram) program[e.channel] = e.data1;
        if (e.kind == MidiKind::kNoteOn && e.data2 > 0 && program[e.channel] == kVoiceOohsProgram)
            e.data2 = std::max(1, e.data2 * kSungOohVelocityPercent / 100);
    }
    return events;
}

std::vector<std::string> texts_of(const std::vector<SungPhrase>& phrases) {
    std::vector<std::string> texts;
    for (const SungPhrase& p : phrases) texts.push_back(p.text);
    return texts;
}

// The same song with its words sung: the accompaniment rendered again with the "ooh" softer,
// the voice added so that it stands kLeadOverAccompanimentLu above it.
nlohmann::json render_sung(const Options& o, const MidiSong& song, const std::vector<SungPhrase>& phrases, Synth& synth,
                           std::size_t frames) {
    AudioBuffer music = synth.render(oohs_under_singer(song.events), kMaxTailSeconds);
    music.samples.resize(frames * static_cast<std::size_t>(music.channels), 0.0f);  // as long as the hummed song: one script serves both
    const std::vector<voice::PhoneLine> phones =
        voice::festival_phones(texts_of(phrases), o.phones_script, o.voice_cache);
    voice::HtsSinger singer(voice::kDefaultHtsVoice);
    const voice::SungTrack track = voice::sing_song(phrases, phones, singer, music.seconds());
    AudioBuffer sung = voice::in_room(track.mono);
    // The synthetic voice's glottal pulses peak high above its loudness; they are held on the
    // voice alone, so the mix is not pulled down under every loud syllable.
    normalise(sung, kTargetLufs, kNoCeiling);
    limit_peaks(sung, kTargetLufs + kVoiceCrestDb);
    const double music_lufs = integrated_loudness(music);
    apply_gain(sung, db_to_gain(music_lufs + kLeadOverAccompanimentLu - integrated_loudness(sung)));
    const double lead_lu = integrated_loudness(sung) - music_lufs;
    for (std::size_t i = 0; i < music.samples.size() && i < sung.samples.size(); ++i) music.samples[i] += sung.samples[i];
    fade_edges(music, kEdgeFadeSeconds, kEndFadeSeconds);
    // The voice's peaks meet the limiter, which takes a little loudness; further passes win it back.
    double limited_db = 0.0;
    for (int pass = 0; pass < kSungLevelPasses; ++pass) {
        normalise(music, kTargetLufs, kNoCeiling);
        limited_db = limit_peaks(music, kPeakCeilingDbfs);
    }
    write_mp3(o.sung_out, music, kSongQuality);
    return {{"file", o.sung_out},
            {"voice_transpose", track.transpose},
            {"lead_over_accompaniment_lu", lead_lu},
            {"loudness_lufs", integrated_loudness(music)},
            {"peak_dbfs", peak_dbfs(music)},
            {"limiter_db", limited_db}};
}

int run(const Options& o) {
    const std::string abc = read_text_file(o.score);
    const ScoreDirectives directives = parse_directives(abc);
    MidiSong song = read_midi_file(o.midi);
    const std::vector<SungPhrase> phrases = sung_phrases(song);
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
    if (!o.sung_out.empty()) summary["sung"] = render_sung(o, song, phrases, synth, audio.frames());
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
