// The per-user folders of a desktop (XDG base directories): config, state and
// cache, each with a "lullabo" folder of the app's own. Folders are made on
// first use and only the user may enter those the app makes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lullabo {

enum class XdgFolder { kConfig, kState, kCache };

// $XDG_<KIND>_HOME/lullabo, else ~/.config, ~/.local/state or ~/.cache with
// /lullabo. Relative values are ignored, as the XDG rules say; nullopt when
// no absolute folder can be found.
std::optional<std::filesystem::path> app_folder(XdgFolder which);

// Makes `dir` and its missing parents, each one made with mode 0700 (folders
// already there keep theirs). "" on success, else what went wrong.
std::string make_private_dirs(const std::filesystem::path& dir);

}  // namespace lullabo
