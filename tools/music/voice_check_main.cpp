// lullabo-voice-check: measures the sung voice of every song. It sings each song's voice
// again exactly as the build does (the same score, words and cached phones) and reports
//   - pitch: each sung note's median pitch over the middle of the note against the note, in cents;
//   - onset: when the voice reaches each new note's pitch against the note's onset in the score;
//   - intelligibility: the word error rate of a speech recogniser (PocketSphinx, US English) on
//     the voice alone, beside the same voice speaking the same words.
//
//   lullabo-voice-check [--song KEY] [--words] [--songs songs.json --midi-dir DIR --phones-script S --voice-cache DIR]
//
// --words prints what the recogniser heard in every line, sung and spoken.

#include <aubio/aubio.h>
#include <pocketsphinx.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/file_util.h"
#include "content/lyric_builder.h"
#include "content/midi_file.h"
#include "voice/festival_phones.h"
#include "voice/hts_singer.h"
#include "voice/voice_track.h"

namespace {

using namespace lullabo;

constexpr int kRecogniserRate = 16000;
constexpr unsigned kPitchWindow = 2048;
constexpr unsigned kPitchHop = 256;
constexpr float kPitchSilenceDb = -45.0f;
constexpr double kNoteMiddleFrom = 0.25;  // the part of a note whose pitch is judged
constexpr double kNoteMiddleTo = 0.75;
// Shorter notes are left out of the pitch figures only; their onsets are still measured.
constexpr double kShortestJudgedNote = 0.12;
constexpr double kOnsetTolerance = 0.5;   // semitones: the voice has reached its note
constexpr double kOnsetSearchBefore = 0.15;
constexpr double kOnsetSearchAfter = 0.25;
constexpr double kP90 = 0.9;
constexpr double kTail = 0.5;

struct Options {
    std::string songs = LULLABO_SONGS_JSON, midi_dir = LULLABO_MIDI_DIR, phones_script = LULLABO_PHONES_SCRIPT_PATH,
                voice_cache = LULLABO_VOICE_CACHE;
    // Empty means every song in the catalog.
    std::string only;
    bool words = false;
};

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(std::floor(q * static_cast<double>(v.size() - 1) + 0.5))];
}

// Pitch track (MIDI key, NaN where unsure) at kPitchHop steps.
std::vector<double> pitch_track(const std::vector<float>& mono, int rate) {
    aubio_pitch_t* p = new_aubio_pitch("yinfft", kPitchWindow, kPitchHop, static_cast<uint_t>(rate));
    aubio_pitch_set_unit(p, "midi");
    // aubio reports no pitch (0) where it finds none; its yinfft confidence is not usable here.
    aubio_pitch_set_silence(p, kPitchSilenceDb);
    fvec_t* in = new_fvec(kPitchHop);
    fvec_t* out = new_fvec(1);
    std::vector<double> track;
    // Feeds one hop at a time while aubio keeps the longer window itself, so the track has one
    // entry per full hop. Samples left over at the end are not analysed.
    for (std::size_t at = 0; at + kPitchHop <= mono.size(); at += kPitchHop) {
        for (unsigned i = 0; i < kPitchHop; ++i) fvec_set_sample(in, mono[at + i], i);
        aubio_pitch_do(p, in, out);
        const double key = fvec_get_sample(out, 0);
        track.push_back(key > 0 ? key : NAN);
    }
    del_fvec(in);
    del_fvec(out);
    del_aubio_pitch(p);
    return track;
}

// Owns one decoder, which is slow to load and so serves all songs. The destructor frees it, so
// hand a Recogniser on by reference, not by copy.
struct Recogniser {
    ps_decoder_t* ps = nullptr;
    Recogniser() {
        const std::string model = "/usr/share/pocketsphinx/model/en-us/";
        cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (model + "en-us").c_str(), "-lm",
                                       (model + "en-us.lm.bin").c_str(), "-dict", (model + "cmudict-en-us.dict").c_str(),
                                       // each line normalised on its own, so no line's figure depends on the one before
                                       "-cmn", "current", "-logfn", "/dev/null", nullptr);
        if (!config || !(ps = ps_init(config))) throw std::runtime_error("cannot start PocketSphinx");
    }
    ~Recogniser() { ps_free(ps); }
    std::string hear(const std::vector<float>& mono, int rate) {
        const std::vector<float> at16 = voice::resample(mono, rate, kRecogniserRate);
        std::vector<int16> pcm(at16.size());
        // Clamped first, because converting a float outside the 16-bit range is undefined and
        // summed or filtered audio can pass 1.0.
        for (std::size_t i = 0; i < at16.size(); ++i) pcm[i] = static_cast<int16>(std::clamp(at16[i], -1.0f, 1.0f) * 32767.0f);
        ps_start_utt(ps);
        // The last flag says that this is the whole utterance, which lets the normalisation use
        // all of the line at once.
        ps_process_raw(ps, pcm.data(), pcm.size(), FALSE, TRUE);
        ps_end_utt(ps);
        // The text belongs to the decoder, so it is returned as a copy. A null result means
        // nothing was recognised and counts as an empty line.
        const char* hyp = ps_get_hyp(ps, nullptr);
        return hyp ? hyp : "";
    }
};

// Reference and recognised text both pass through here, so case and spelling clean-up cannot show
// up as word errors.
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(voice::words_for_festival(text));
    for (std::string w; in >> w;) {
        std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::tolower(c); });
        words.push_back(w);
    }
    return words;
}

// Word-level edit distance.
int edits(const std::vector<std::string>& ref, const std::vector<std::string>& hyp) {
    // One row of the distance table is enough, with diag holding the upper-left value before it is
    // overwritten. For "sleep my love" heard as "sleep love" the row goes 0 1 2, then 1 0 1, 2 1 1
    // and 3 2 1, so the result is 1. An empty hypothesis costs one edit per reference word.
    std::vector<int> row(hyp.size() + 1);
    for (std::size_t j = 0; j <= hyp.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= ref.size(); ++i) {
        int diag = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= hyp.size(); ++j) {
            const int up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (ref[i - 1] == hyp[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[hyp.size()];
}

// The start is raised to 0 before the cast, since a line's plan can begin before the song does and
// a negative value does not fit size_t. A range outside the audio gives an empty result.
std::vector<float> cut(const std::vector<float>& mono, double from, double to) {
    const auto a = static_cast<std::size_t>(std::max(0.0, from) * content::kSampleRate);
    const auto b = std::min(mono.size(), static_cast<std::size_t>(to * content::kSampleRate));
    return a < b ? std::vector<float>(mono.begin() + static_cast<std::ptrdiff_t>(a), mono.begin() + static_cast<std::ptrdiff_t>(b))
                 : std::vector<float>{};
}

// Both lists hold absolute errors, so early and late or sharp and flat do not cancel out. The sung
// and spoken edits share one word count.
struct Row {
    std::string key;
    int transpose = 0;
    std::vector<double> cents, onset_ms;
    int words = 0, sung_edits = 0, spoken_edits = 0;
};

// Sings the song into a mono track, follows its pitch once for the whole song, then judges it line
// by line against the plans the singer used. Those plans carry the transposed keys, so heard pitch
// compares with them directly. The track gets half a second beyond the last syllable for the voice
// to die away.
Row check_song(const Options& o, const std::string& key, voice::HtsSinger& singer, Recogniser& ear) {
    const content::MidiSong song = content::read_midi_file(o.midi_dir + "/" + key + ".mid");
    const std::vector<content::SungPhrase> phrases = content::sung_phrases(song);
    std::vector<std::string> texts;
    for (const auto& p : phrases) texts.push_back(p.text);
    const std::vector<voice::PhoneLine> phones = voice::festival_phones(texts, o.phones_script, o.voice_cache);
    const double seconds = phrases.back().syllables.back().off + kTail;
    const voice::SungTrack track = voice::sing_song(phrases, phones, singer, seconds);
    const std::vector<double> pitch = pitch_track(track.mono, content::kSampleRate);
    const double hop = static_cast<double>(kPitchHop) / content::kSampleRate;
    // Looks up the pitch centred on song time t. Half a window is 1024 samples, or 4 hops, so t =
    // 0 reads entry 4. Times outside the track give NaN, as unsure frames do.
    const auto at = [&](double t) -> double {
        // aubio reports a window's pitch when the window ends
        const auto i = static_cast<std::ptrdiff_t>(std::lround((t + kPitchWindow / 2.0 / content::kSampleRate) / hop));
        return i >= 0 && i < static_cast<std::ptrdiff_t>(pitch.size()) ? pitch[static_cast<std::size_t>(i)] : NAN;
    };
    Row row{key, track.transpose, {}, {}, 0, 0, 0};
    for (std::size_t l = 0; l < phrases.size(); ++l) {
        const voice::PhrasePlan& plan = track.plans[l];
        for (std::size_t n = 0; n < plan.notes.size(); ++n) {
            const voice::PlannedNote& note = plan.notes[n];
            if (note.length >= kShortestJudgedNote) {
                std::vector<double> heard;
                // A note of 0.4 s is judged from 0.1 to 0.3 s after its onset, clear of the glides
                // at either side. The median evens out the vibrato, and a note with no pitch heard
                // adds no figure.
                for (double t = note.onset + kNoteMiddleFrom * note.length; t < note.onset + kNoteMiddleTo * note.length; t += hop)
                    if (const double k = at(t); !std::isnan(k)) heard.push_back(k);
                if (!heard.empty()) row.cents.push_back(std::fabs(100.0 * (quantile(heard, 0.5) - note.key)));
            }
            // The first note of a line has nothing to move from, and a repeated key has no pitch
            // change to time.
            if (n > 0 && plan.notes[n - 1].key != note.key) {
                // The first frame within half a semitone counts, and the search starts early
                // because the planned pitch moves just ahead of the beat. A note not reached
                // within 0.25 s adds no figure.
                for (double t = note.onset - kOnsetSearchBefore; t < note.onset + kOnsetSearchAfter; t += hop)
                    if (const double k = at(t); !std::isnan(k) && std::fabs(k - note.key) <= kOnsetTolerance) {
                        row.onset_ms.push_back(std::fabs(t - note.onset) * 1000.0);
                        break;
                    }
            }
        }
        const std::vector<std::string> ref = words_of(phrases[l].text);
        row.words += static_cast<int>(ref.size());
        // The last boundary is a frame index counted from plan.start, so the cut covers the line
        // with its leading and closing silence.
        const double end = plan.start + plan.boundaries.back() * plan.frame_seconds;
        const std::string sung = ear.hear(cut(track.mono, plan.start, end), content::kSampleRate);
        // The same phones spoken give a baseline: errors found here too come from the voice or the
        // recogniser, not from the singing.
        const std::string spoken = ear.hear(singer.speak(phones[l]).samples, singer.sample_rate());
        row.sung_edits += edits(ref, words_of(sung));
        row.spoken_edits += edits(ref, words_of(spoken));
        if (o.words) std::printf("  %s\n    sung:   %s\n    spoken: %s\n", phrases[l].text.c_str(), sung.c_str(), spoken.c_str());
    }
    return row;
}

int run(const Options& o) {
    const nlohmann::json catalog = nlohmann::json::parse(content::read_text_file(o.songs));
    voice::HtsSinger singer(voice::kDefaultHtsVoice);
    Recogniser ear;
    std::printf("| Song | Voice | Notes | Pitch error median / p90 (cents) | Onset error median / p90 (ms) | WER sung | WER spoken |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const auto& entry : catalog["songs"]) {
        if (!o.only.empty() && entry["key"] != o.only) continue;
        const Row r = check_song(o, entry["key"].get<std::string>(), singer, ear);
        // Shifts are whole octaves, so the division is exact and -12 prints as "-1 octave". The
        // note count covers judged notes only. A word error rate can pass 100%, as inserted words
        // count as edits too.
        std::printf("| %s | %s | %zu | %.0f / %.0f | %.0f / %.0f | %.0f%% | %.0f%% |\n", r.key.c_str(),
                    r.transpose == 0 ? "as written" : (std::to_string(r.transpose / 12) + " octave").c_str(), r.cents.size(),
                    quantile(r.cents, 0.5), quantile(r.cents, kP90), quantile(r.onset_ms, 0.5), quantile(r.onset_ms, kP90),
                    100.0 * r.sung_edits / r.words, 100.0 * r.spoken_edits / r.words);
        // Shows each row as soon as its song is done, even when the output goes to a pipe or file.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options o;
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            // Handled ahead of the check below because it is the one option without a value.
            if (a == "--words") {
                o.words = true;
                continue;
            }
            if (i + 1 >= argc) throw std::runtime_error("missing value after " + a);
            if (a == "--song") o.only = argv[++i];
            else if (a == "--songs") o.songs = argv[++i];
            else if (a == "--midi-dir") o.midi_dir = argv[++i];
            else if (a == "--phones-script") o.phones_script = argv[++i];
            else if (a == "--voice-cache") o.voice_cache = argv[++i];
            else throw std::runtime_error("unknown option " + a);
        }
        return run(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lullabo-voice-check: %s\n", e.what());
        return 1;
    }
}
