/*
 * Picks folders by trying candidates in a fixed order and falling back to a default, so both
 * functions return a path even when no candidate fits.
 */
#include "platform/asset_root.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace lullabo {

std::filesystem::path find_asset_root(const std::filesystem::path& binary_dir) {
  // A variable that is set but empty counts as unset.
  if (const char* v = std::getenv(kAssetsVariable); v && *v) return v;
  const std::filesystem::path beside = binary_dir / "assets";
  const std::filesystem::path installed = binary_dir / ".." / "share" / "lullabo";
  // The error code keeps a failed folder test from throwing.
  std::error_code ec;
  if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec))
    return installed.lexically_normal();
  return beside;
}

std::filesystem::path program_dir(std::string_view argv0, const char* path_variable) {
  const std::filesystem::path program(argv0);
  if (argv0.find('/') != std::string_view::npos) return std::filesystem::absolute(program).parent_path();
  const std::string path = path_variable ? path_variable : "";
  for (size_t from = 0; from <= path.size();) {
    // The last entry has no colon after it, so npos is cut down to the path's length.
    const size_t to = std::min(path.find(':', from), path.size());
    const std::filesystem::path dir = path.substr(from, to - from);
    if (!dir.empty() && ::access((dir / program).c_str(), X_OK) == 0) return std::filesystem::absolute(dir);
    from = to + 1;
  }
  return std::filesystem::current_path();
}

}  // namespace lullabo
