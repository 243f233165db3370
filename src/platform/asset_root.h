// Where the app's files are: the folder named by LULLABO_ASSETS if it is set;
// else `assets` beside the binary (the build tree); else share/lullabo
// beside the binary's bin/ folder (an install under any prefix).
#pragma once

#include <filesystem>
#include <string_view>

namespace lullabo {

inline constexpr const char* kAssetsVariable = "LULLABO_ASSETS";

std::filesystem::path find_asset_root(const std::filesystem::path& binary_dir);

// The running binary's folder where the system cannot tell it (no /proc):
// argv[0]'s folder if it names one, else the first folder of `path_variable`
// (PATH's form) holding an executable of that name, else the current folder.
std::filesystem::path program_dir(std::string_view argv0, const char* path_variable);

}  // namespace lullabo
