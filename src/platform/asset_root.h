// Where the app's files are: the folder named by LULLABO_ASSETS if it is set;
// else `assets` beside the binary (the build tree); else share/lullabo
// beside the binary's bin/ folder (an install under any prefix).
#pragma once

#include <filesystem>

namespace lullabo {

inline constexpr const char* kAssetsVariable = "LULLABO_ASSETS";

std::filesystem::path find_asset_root(const std::filesystem::path& binary_dir);

}  // namespace lullabo
