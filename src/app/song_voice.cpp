/*
 * Stores each choice as one word in its own file and turns it back into a typed value. The typed
 * readers and writers differ only in file name and word list; all go through read_choice_word and
 * write_choice_word. Reading gives nullopt for anything but a known word, and the typed reader
 * then falls back to its default. Writing returns an empty string on success and otherwise a
 * message. No state is kept between calls.
 */
#include "app/song_voice.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

#include "platform/safe_file.h"
#include "platform/xdg.h"

namespace lullabo {

namespace {

// These words are both written and compared, so changing one makes files already saved with it
// read as the default.
constexpr std::string_view kSungWord = "sung";
constexpr std::string_view kHummedWord = "hummed";
constexpr const char* kSungFolder = "sung/";

// The words of the bedtime file, in the order of BedtimeChoice.
constexpr std::array<std::string_view, 5> kBedtimeWords = {"off", "song", "10", "20", "30"};
constexpr std::string_view kOnWord = "on";
constexpr std::string_view kOffWord = "off";

}  // namespace

// Returns its own copy of the word, so the result does not depend on the list passed in. An empty
// file matches none of the words used here and counts as no choice.
std::optional<std::string> read_choice_word(const std::filesystem::path& config_dir, const char* file,
                                            const std::vector<std::string_view>& words, std::string* fault) {
  std::string why;
  const Fd dir = open_folder(config_dir, why);
  if (!dir) {
    // A failure without a reason stays silent and leaves fault untouched, so callers should start
    // with an empty string.
    if (fault && !why.empty()) *fault = config_dir.string() + " " + why;
    return std::nullopt;
  }
  const FileText read = read_regular(dir.get(), file, kChoiceFileCap);
  if (!read.text) {
    // Too long to be one of the words: as any other text that is none of them, the default.
    if (fault && !read.fault.empty() && !read.too_large) *fault = (config_dir / file).string() + " " + read.fault;
    return std::nullopt;
  }
  // Line ends are dropped, so "sung\r\n" matches "sung"; other trailing characters are kept, and
  // "sung " with a space is not a match.
  std::string text = *read.text;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  for (std::string_view w : words)
    if (text == w) return text;
  return std::nullopt;
}

std::string write_choice_word(const std::filesystem::path& config_dir, const char* file, std::string_view word,
                              const std::filesystem::path& floor) {
  // The folders must be made before the config folder can be opened; from there on, files are
  // reached through that open folder rather than by the full path.
  if (std::string fault = make_private_dirs(config_dir, floor); !fault.empty()) return fault;
  std::string fault;
  const Fd dir = open_folder(config_dir, fault);
  if (!dir) return config_dir.string() + " " + fault;
  // The new file sits in the same folder as the old one, because a rename can replace a file in
  // one step only within one file system.
  const std::string part = std::string(file) + ".part";
  {
    // O_TRUNC clears whatever an interrupted write left under this name. The inner block closes
    // the file before it is renamed.
    const Fd out = open_regular(dir.get(), part, O_WRONLY | O_CREAT | O_TRUNC, fault);
    if (!out) return "cannot write " + (config_dir / part).string() + ": " + fault;
    if (fault = write_whole(out.get(), std::string(word) + "\n", 0); !fault.empty())
      return "cannot write " + (config_dir / part).string() + ": " + fault;
  }
  // Whole or not at all: a crash leaves the old choice. A link named like the
  // file is replaced, not followed; a folder there stays and says so.
  if (::renameat(dir.get(), part.c_str(), dir.get(), file) != 0) {
    // Copied before unlinkat, which may change errno.
    fault = std::strerror(errno);
    ::unlinkat(dir.get(), part.c_str(), 0);
    return "cannot keep " + (config_dir / file).string() + ": " + fault;
  }
  return "";
}

SongVoice read_song_voice(const std::filesystem::path& config_dir, std::string* fault) {
  const auto word = read_choice_word(config_dir, kSongVoiceFile, {kSungWord, kHummedWord}, fault);
  if (!word) return kDefaultSongVoice;
  // Only two words can come back from the reader, so one that is not "sung" must be "hummed".
  return *word == kSungWord ? SongVoice::kSung : SongVoice::kHummed;
}

std::string write_song_voice(const std::filesystem::path& config_dir, SongVoice voice,
                             const std::filesystem::path& floor) {
  return write_choice_word(config_dir, kSongVoiceFile, voice == SongVoice::kSung ? kSungWord : kHummedWord, floor);
}

// Off and after this song both give 0, so a caller must look at the choice itself to tell them
// apart.
int bedtime_minutes(BedtimeChoice choice) {
  switch (choice) {
    case BedtimeChoice::k10Minutes: return 10;
    case BedtimeChoice::k20Minutes: return 20;
    case BedtimeChoice::k30Minutes: return 30;
    default: return 0;
  }
}

BedtimeChoice read_bedtime(const std::filesystem::path& config_dir, std::string* fault) {
  const auto word = read_choice_word(config_dir, kBedtimeFile, {kBedtimeWords.begin(), kBedtimeWords.end()}, fault);
  // The position in kBedtimeWords is the enum's value: "20" at index 3 becomes k20Minutes.
  // Reordering either list alone would change what saved files mean. Without a word the loop does
  // not run.
  for (std::size_t i = 0; word && i < kBedtimeWords.size(); ++i)
    if (*word == kBedtimeWords[i]) return BedtimeChoice(i);
  return kDefaultBedtime;
}

std::string write_bedtime(const std::filesystem::path& config_dir, BedtimeChoice choice,
                          const std::filesystem::path& floor) {
  // The same mapping backwards; the index is not checked, so choice must be one of the five named
  // values.
  return write_choice_word(config_dir, kBedtimeFile, kBedtimeWords[std::size_t(choice)], floor);
}

bool read_recording(const std::filesystem::path& config_dir, std::string* fault) {
  const auto word = read_choice_word(config_dir, kRecordingFile, {kOnWord, kOffWord}, fault);
  // As the default is on, only a file that reads "off" turns recording off.
  return word ? *word == kOnWord : kDefaultRecording;
}

std::string write_recording(const std::filesystem::path& config_dir, bool on, const std::filesystem::path& floor) {
  return write_choice_word(config_dir, kRecordingFile, on ? kOnWord : kOffWord, floor);
}

// The slash is part of the result, so it can go straight in front of a song name.
std::string songs_folder(SongVoice voice) { return voice == SongVoice::kSung ? kSungFolder : ""; }

}  // namespace lullabo
