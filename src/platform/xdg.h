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

// The folder that must already be there for app_folder(which) to be made:
// the home folder (never made by the app), or the folder that holds
// $XDG_<KIND>_HOME (which the app may make, as the XDG rules ask).
std::optional<std::filesystem::path> app_folder_floor(XdgFolder which);

// Makes `dir` and its missing parents below `floor`, each one made with mode
// 0700 (folders already there keep theirs); nothing at or above `floor` is
// made, and `dir` must be a folder, not a link to one. An empty floor allows
// only `dir` itself to be made. "" on success, else what went wrong.
std::string make_private_dirs(const std::filesystem::path& dir, const std::filesystem::path& floor = {});

}  // namespace lullabo
