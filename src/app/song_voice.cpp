#include "app/song_voice.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/safe_file.h"
#include "platform/xdg.h"

namespace lullabo {

namespace {

constexpr std::string_view kSungWord = "sung";
constexpr std::string_view kHummedWord = "hummed";
constexpr const char* kSungFolder = "sung/";

}  // namespace

SongVoice read_song_voice(const std::filesystem::path& config_dir, std::string* fault) {
  std::string why;
  const Fd dir = open_folder(config_dir, why);
  if (!dir) {
    if (fault && !why.empty()) *fault = config_dir.string() + " " + why;
    return kDefaultSongVoice;
  }
  const FileText read = read_regular(dir.get(), kSongVoiceFile, kSongVoiceFileCap);
  if (!read.text) {
    if (fault && !read.fault.empty()) *fault = (config_dir / kSongVoiceFile).string() + " " + read.fault;
    return kDefaultSongVoice;
  }
  std::string text = *read.text;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text == kSungWord) return SongVoice::kSung;
  if (text == kHummedWord) return SongVoice::kHummed;
  return kDefaultSongVoice;
}

std::string write_song_voice(const std::filesystem::path& config_dir, SongVoice voice,
                             const std::filesystem::path& floor) {
  if (std::string fault = make_private_dirs(config_dir, floor); !fault.empty()) return fault;
  std::string fault;
  const Fd dir = open_folder(config_dir, fault);
  if (!dir) return config_dir.string() + " " + fault;
  const std::string part = std::string(kSongVoiceFile) + ".part";
  {
    const Fd out = open_regular(dir.get(), part, O_WRONLY | O_CREAT | O_TRUNC, fault);
    if (!out) return "cannot write " + (config_dir / part).string() + ": " + fault;
    const std::string word = std::string(voice == SongVoice::kSung ? kSungWord : kHummedWord) + "\n";
    if (fault = write_whole(out.get(), word, 0); !fault.empty())
      return "cannot write " + (config_dir / part).string() + ": " + fault;
  }
  // Whole or not at all: a crash leaves the old choice. A link named like the
  // file is replaced, not followed; a folder there stays and says so.
  if (::renameat(dir.get(), part.c_str(), dir.get(), kSongVoiceFile) != 0) {
    fault = std::strerror(errno);
    ::unlinkat(dir.get(), part.c_str(), 0);
    return "cannot keep " + (config_dir / kSongVoiceFile).string() + ": " + fault;
  }
  return "";
}

std::string songs_folder(SongVoice voice) { return voice == SongVoice::kSung ? kSungFolder : ""; }

}  // namespace lullabo
