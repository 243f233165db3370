// Everything the app may use of the machine it runs on, handed to the
// application object at start-up. Backends (SDL, headless) fill it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.h"
#include "platform/event_loop.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/symbol.h"
#include "platform/text_field.h"

namespace lullabo {

class SceneFiles;

struct Platform {
  EventLoop& loop;
  Stage& stage;
  Audio& audio;
  Device& device;
  SceneFiles& scene_files;
  const SymbolLibrary& library;                                            // the screens' library symbols
  std::function<std::shared_ptr<const Font>(std::string_view name)> font;  // embedded fonts by name
  Random& random;
  // The text of a file among the app's files (lyric scripts), or nullopt.
  std::function<std::optional<std::string>(std::string_view path)> read_asset;
  // The user's config folder for the app, where a parent's choices are kept;
  // nullopt: none is read or kept.
  std::optional<std::filesystem::path> config_dir;
  // The folder above it that must already be there (app_folder_floor); empty:
  // only config_dir itself may be made.
  std::filesystem::path config_floor;
  // Whether the backend has worker threads (the desktop's); without them
  // (the browser's) what would run on one runs in tasks of the loop.
  bool threads = true;
  // Objects laid out as they will be shown, off the screen, whose art the
  // backend makes before they are (see SceneArtPreparer::keep_ready); empty
  // where nothing is prepared.
  std::function<void(const std::string& key, const std::vector<DisplayPtr>& shown_as)> keep_ready;
};

}  // namespace lullabo
