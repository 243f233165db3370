#include "platform/asset_root.h"

#include <cstdlib>

namespace lullabo {

std::filesystem::path find_asset_root(const std::filesystem::path& binary_dir) {
  if (const char* v = std::getenv(kAssetsVariable); v && *v) return v;
  const std::filesystem::path beside = binary_dir / "assets";
  const std::filesystem::path installed = binary_dir / ".." / "share" / "lullabo";
  std::error_code ec;
  if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec))
    return installed.lexically_normal();
  return beside;
}

}  // namespace lullabo
