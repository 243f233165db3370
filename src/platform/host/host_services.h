// What a run of the host owns besides its clock and loop: the stage, audio,
// device, scene files, the screens' library and the fonts, bundled into the
// Platform that the app receives.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/content/scene_files.h"
#include "platform/host/host.h"
#include "platform/platform.h"

namespace lullabo {

class HostServices {
 public:
  // Assets are read from `root`: library.scene.json (if there is one),
  // fonts/NAME.ttf, and the sounds.
  // A backend's fonts: the one of `name` in the font file `path`, or nullptr.
  using FontOpener = std::function<std::shared_ptr<const Font>(const std::string& name, const std::string& path)>;
  HostServices(EventLoop& loop, Size screen, std::unique_ptr<HostDevice> device, std::unique_ptr<Audio> audio,
               std::string root, SceneFiles::Mode mode, std::uint64_t seed, FontOpener open_font);

  Platform& platform() { return platform_; }
  Stage& stage() { return stage_; }
  HostDevice& device() { return *device_; }
  Audio& audio() { return *audio_; }
  const std::string& root() const { return root_; }

  // An embedded font by name; a font that does not load is reported once and
  // stood in for by one that measures but draws nothing.
  std::shared_ptr<const Font> font(std::string_view name);
  // The text of a file under the asset folder, or nullopt.
  std::optional<std::string> read_asset(std::string_view path) const;

 private:
  std::string root_;
  FontOpener open_font_;
  Stage stage_;
  std::unique_ptr<HostDevice> device_;
  std::unique_ptr<Audio> audio_;
  SceneFiles files_;
  std::shared_ptr<const SceneFile> library_file_;
  SymbolLibrary no_library_;
  std::mutex fonts_mutex_;
  std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts_;
  Random random_;
  Platform platform_;
  // Where loads run in the background (a window), the screens' library art
  // has its hit images (and ink boxes) made on a worker at start-up, so that
  // its first rasterisation, in the first frame that shows it, costs less.
  std::jthread warm_library_;
};

// Sound lengths for a run without a sound device: names without an extension
// are library sounds (ROOT/library/NAME.mp3), others file paths under ROOT.
// A file that cannot be read gives one debug line and no sound.
std::unique_ptr<Audio> make_virtual_audio(EventLoop& loop, const std::string& root);

}  // namespace lullabo
