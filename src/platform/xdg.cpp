#include "platform/xdg.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace lullabo {
namespace {

constexpr const char* kAppFolderName = "lullabo";
constexpr mode_t kPrivateDirMode = 0700;

struct FolderRule {
  const char* variable;
  const char* under_home;
};

FolderRule rule_for(XdgFolder which) {
  switch (which) {
    case XdgFolder::kConfig: return {"XDG_CONFIG_HOME", ".config"};
    case XdgFolder::kState: return {"XDG_STATE_HOME", ".local/state"};
    case XdgFolder::kCache: return {"XDG_CACHE_HOME", ".cache"};
  }
  return {"", ""};
}

std::optional<std::filesystem::path> absolute_env(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v || v[0] != '/') return std::nullopt;
  return std::filesystem::path(v);
}

}  // namespace

std::optional<std::filesystem::path> app_folder(XdgFolder which) {
  const FolderRule rule = rule_for(which);
  if (auto base = absolute_env(rule.variable)) return *base / kAppFolderName;
  if (auto home = absolute_env("HOME")) return *home / rule.under_home / kAppFolderName;
  return std::nullopt;
}

std::string make_private_dirs(const std::filesystem::path& dir) {
  std::filesystem::path at;
  std::error_code ec;
  for (const auto& part : dir) {
    at /= part;
    // A folder that is there is left as it is (some file systems refuse mkdir("/") with EINVAL, not EEXIST).
    if (std::filesystem::is_directory(at, ec)) continue;
    if (::mkdir(at.c_str(), kPrivateDirMode) != 0 && errno != EEXIST) return at.string() + ": " + std::strerror(errno);
  }
  if (!std::filesystem::is_directory(dir, ec)) return dir.string() + ": not a folder";
  return "";
}

}  // namespace lullabo
