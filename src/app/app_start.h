// The app as a host starts it: the application object with what it reports
// to, or the scene viewer, from the app's own arguments. Every host's main
// (the desktop's, the browser's) starts it the same way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace lullabo {

// The app's own options, a line each, for --help.
extern const char* const kAppHelp;

// The song asked for with --song KEY ("" for none), or why it cannot be had.
struct SongArg {
  std::string key, error;
};
SongArg song_arg(const std::vector<std::string>& args);

// Starts the app (or the scene viewer that --scene asks for); what it returns
// lives until the app exits.
std::shared_ptr<void> start_app(Platform& platform, const std::string& song, const std::vector<std::string>& args);

}  // namespace lullabo
