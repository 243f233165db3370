// Scene files: text files (JSON) of library symbols — SVG art and clips with
// frames, keyframed poses and named children. An animal's file names its root
// clip; the screens' library file exports all its symbols. See docs/scene-format.md.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/symbol.h"

namespace lullabo {

struct SceneFile {
  std::string path;
  SymbolLibrary symbols;                   // the file's own symbols and those it imports
  std::shared_ptr<const ClipSymbol> root;  // nullptr for a file without "root"
};

struct SceneFileResult {
  std::shared_ptr<const SceneFile> file;  // nullptr on failure
  std::string error;                      // "FILE: PLACE: FAULT" on failure
};

// Reads the files a scene file names (imports, SVG art). Paths are relative
// to the folder of the file that names them and may not leave `root_dir`.
class SceneFileReader {
 public:
  // Text symbols take their fonts from `fonts` when instances are made.
  explicit SceneFileReader(std::string root_dir, FontSource fonts = {})
      : root_dir_(std::move(root_dir)), fonts_(std::move(fonts)) {}
  // `path` is relative to the root folder.
  SceneFileResult read(const std::string& path) const;
  // Parses text already in memory (fuzzing, tests); imports and art files are read from disk.
  SceneFileResult parse(const std::string& path, const std::string& text) const;

  const std::string& root_dir() const { return root_dir_; }
  const FontSource& fonts() const { return fonts_; }

 private:
  std::string root_dir_;
  FontSource fonts_;
};

}  // namespace lullabo
