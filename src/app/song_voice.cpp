#include "app/song_voice.h"

#include <array>
#include <fstream>
#include <iterator>

#include "platform/xdg.h"

namespace lullabo {

namespace {

constexpr std::string_view kSungWord = "sung";
constexpr std::string_view kHummedWord = "hummed";
constexpr const char* kSungFolder = "sung/";
constexpr std::size_t kChoiceFileCap = 64;  // bytes: a word and a line end

// The words of the bedtime file, in the order of BedtimeChoice.
constexpr std::array<std::string_view, 5> kBedtimeWords = {"off", "song", "10", "20", "30"};
constexpr std::string_view kOnWord = "on";
constexpr std::string_view kOffWord = "off";

}  // namespace

std::optional<std::string> read_choice_word(const std::filesystem::path& config_dir, const char* file,
                                            const std::vector<std::string_view>& words, std::string* fault) {
  const std::filesystem::path path = config_dir / file;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return std::nullopt;
  if (!std::filesystem::is_regular_file(status)) {
    // A folder or a device in the file's place is never opened: a FIFO would block the start.
    if (fault) *fault = path.string() + " is not a regular file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(kChoiceFileCap + 1, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  text.resize(std::size_t(in.gcount()));
  if (text.size() > kChoiceFileCap) return std::nullopt;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  for (std::string_view w : words)
    if (text == w) return text;
  return std::nullopt;
}

std::string write_choice_word(const std::filesystem::path& config_dir, const char* file, std::string_view word) {
  if (std::string fault = make_private_dirs(config_dir); !fault.empty()) return fault;
  const std::filesystem::path path = config_dir / file;
  const std::filesystem::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << word << '\n';
    if (!out) return "cannot write " + part.string();
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);  // whole or not at all: a crash leaves the old choice
  if (ec) std::filesystem::remove(part, ec);
  return ec || !std::filesystem::is_regular_file(path) ? "cannot keep " + path.string() : "";
}

SongVoice read_song_voice(const std::filesystem::path& config_dir, std::string* fault) {
  const auto word = read_choice_word(config_dir, kSongVoiceFile, {kSungWord, kHummedWord}, fault);
  if (!word) return kDefaultSongVoice;
  return *word == kSungWord ? SongVoice::kSung : SongVoice::kHummed;
}

std::string write_song_voice(const std::filesystem::path& config_dir, SongVoice voice) {
  return write_choice_word(config_dir, kSongVoiceFile, voice == SongVoice::kSung ? kSungWord : kHummedWord);
}

int bedtime_minutes(BedtimeChoice choice) {
  switch (choice) {
    case BedtimeChoice::k10Minutes: return 10;
    case BedtimeChoice::k20Minutes: return 20;
    case BedtimeChoice::k30Minutes: return 30;
    default: return 0;
  }
}

BedtimeChoice read_bedtime(const std::filesystem::path& config_dir, std::string* fault) {
  const auto word =
      read_choice_word(config_dir, kBedtimeFile, {kBedtimeWords.begin(), kBedtimeWords.end()}, fault);
  for (std::size_t i = 0; word && i < kBedtimeWords.size(); ++i)
    if (*word == kBedtimeWords[i]) return BedtimeChoice(i);
  return kDefaultBedtime;
}

std::string write_bedtime(const std::filesystem::path& config_dir, BedtimeChoice choice) {
  return write_choice_word(config_dir, kBedtimeFile, kBedtimeWords[std::size_t(choice)]);
}

bool read_recording(const std::filesystem::path& config_dir, std::string* fault) {
  const auto word = read_choice_word(config_dir, kRecordingFile, {kOnWord, kOffWord}, fault);
  return word ? *word == kOnWord : kDefaultRecording;
}

std::string write_recording(const std::filesystem::path& config_dir, bool on) {
  return write_choice_word(config_dir, kRecordingFile, on ? kOnWord : kOffWord);
}

std::string songs_folder(SongVoice voice) { return voice == SongVoice::kSung ? kSungFolder : ""; }

}  // namespace lullabo
