/*
 * Stores the choice as one word in a small file and maps it to a song folder. Reading never
 * reports a fault but falls back on the default; writing returns its fault as text.
 */
#include "app/song_voice.h"

#include <fstream>
#include <iterator>

#include "platform/xdg.h"

namespace lullabo {

namespace {

constexpr std::string_view kSungWord = "sung";
constexpr std::string_view kHummedWord = "hummed";
constexpr const char* kSungFolder = "sung/";

}  // namespace

SongVoice read_song_voice(const std::filesystem::path& config_dir) {
  std::ifstream in(config_dir / kSongVoiceFile, std::ios::binary);
  if (!in) return kDefaultSongVoice;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // The match is exact once trailing line ends are gone: "sung" with a trailing space or a capital
  // gives the default.
  if (text == kSungWord) return SongVoice::kSung;
  if (text == kHummedWord) return SongVoice::kHummed;
  return kDefaultSongVoice;
}

std::string write_song_voice(const std::filesystem::path& config_dir, SongVoice voice) {
  if (std::string fault = make_private_dirs(config_dir); !fault.empty()) return fault;
  const std::filesystem::path file = config_dir / kSongVoiceFile;
  // The temporary file lies beside the real one, so the rename stays within one folder.
  const std::filesystem::path part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << (voice == SongVoice::kSung ? kSungWord : kHummedWord) << '\n';
    if (!out) return "cannot write " + part.string();
  }
  // The stream's block has ended, so the file is closed before it is renamed.
  std::error_code ec;
  std::filesystem::rename(part, file, ec);  // whole or not at all: a crash leaves the old choice
  return ec ? "cannot keep " + file.string() + ": " + ec.message() : "";
}

std::string songs_folder(SongVoice voice) { return voice == SongVoice::kSung ? kSungFolder : ""; }

}  // namespace lullabo
