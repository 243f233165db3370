#pragma once
// The phones of each sung line as Festival's US English HTS voice pronounces them, with the
// full-context labels the HTS engine synthesises from.

#include <filesystem>
#include <string>
#include <vector>

namespace lullabo::voice {

struct Phone {
  std::string name;  // "pau" for silence
  bool vowel = false;
  std::string syllable;  // Festival's id of the syllable ("0" for silence)
  std::string word;      // Festival's id of the word
  std::string context;   // the label without times
  double seconds = 0.0;  // how long the voice says it in speech, once measured (HtsSinger::measure)
};

using PhoneLine = std::vector<Phone>;

// The words of a line as Festival reads them: letters, apostrophes and spaces only, so
// punctuation adds no pauses inside a sung line.
[[nodiscard]] std::string words_for_festival(const std::string& line);

// Runs Festival once for all lines (or reads the answer from `cache_dir`, keyed by the lines
// and the script). Throws std::runtime_error when Festival fails.
[[nodiscard]] std::vector<PhoneLine> festival_phones(const std::vector<std::string>& lines,
                                                     const std::filesystem::path& script,
                                                     const std::filesystem::path& cache_dir);

// Parses Festival's answer; exposed for tests.
[[nodiscard]] std::vector<PhoneLine> parse_phone_dump(const std::string& dump);

}  // namespace lullabo::voice
