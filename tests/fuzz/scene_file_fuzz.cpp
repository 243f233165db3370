// Feeds arbitrary bytes to the scene-file parser: it must report a fault or
// deliver a library whose root can be instantiated, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/clip.h"
#include "platform/content/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const lullabo::SceneFileReader reader(LULLABO_FUZZ_DIR "/scene_corpus_files");
  const auto result = reader.parse("fuzz.scene.json", std::string(reinterpret_cast<const char*>(data), size));
  if (result.file && result.file->root) {
    auto clip = std::static_pointer_cast<lullabo::Clip>(result.file->root->instantiate());
    for (int f = 1; f <= std::min(clip->total_frames(), 50); ++f) clip->goto_and_stop(f);
  }
  return 0;
}
