/*
 * Works out the app's folders from the environment and makes them on disk. The XDG variable
 * decides if it holds an absolute path, else HOME does; app_folder and app_folder_floor choose by
 * the same test, so their results fit together as the two arguments of make_private_dirs.
 */
#include "platform/xdg.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/safe_file.h"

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

// Unset, empty and relative values all give nullopt, which sends the caller on to its next choice.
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

std::optional<std::filesystem::path> app_folder_floor(XdgFolder which) {
  // With XDG_CONFIG_HOME=/data/cfg the folder is /data/cfg/lullabo and the floor is /data, so cfg
  // may be made too.
  if (auto base = absolute_env(rule_for(which).variable)) return base->lexically_normal().parent_path();
  if (auto home = absolute_env("HOME")) return home->lexically_normal();
  return std::nullopt;
}

std::string make_private_dirs(const std::filesystem::path& dir, const std::filesystem::path& floor) {
  const std::filesystem::path target = dir.lexically_normal();
  std::filesystem::path base = floor.empty() ? target.parent_path() : floor.lexically_normal();
  while (!base.empty() && base.filename().empty() && base != base.root_path()) base = base.parent_path();
  // For /home/u/.config/lullabo over /home/u this is .config/lullabo, and the loop below makes
  // .config first, then lullabo.
  const auto rel = target.lexically_relative(base);
  if (rel.empty() || *rel.begin() == "..") return target.string() + ": outside " + base.string();
  struct stat st {};
  if (::stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return base.string() + ": no such folder";
  std::filesystem::path at = base;
  for (const auto& part : rel) {
    if (part == ".") continue;
    at /= part;
    // EEXIST says only that something has this name, perhaps a file, so open_folder has the last
    // word on the target.
    if (::mkdir(at.c_str(), kPrivateDirMode) != 0 && errno != EEXIST) return at.string() + ": " + std::strerror(errno);
  }
  std::string fault;
  if (!open_folder(target, fault)) return target.string() + ": " + (fault.empty() ? "not made" : fault);
  return "";
}

}  // namespace lullabo
