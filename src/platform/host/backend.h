// What the host asks of a backend (a window, a headless run, a browser page):
// the host reads the command line and the script and finds the app's files;
// a backend makes the screen, the clock, the sound and the input, builds the
// services on them, starts the app and runs it until it is done.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/content/scene_files.h"
#include "platform/host/host.h"
#include "platform/host/script.h"
#include "platform/text_field.h"

namespace lullabo {

// Where a backend has the slow jobs run: reading scene files and preparing
// their art. Worker threads keep the event thread free for frames (a window);
// tasks on the event thread, one a turn, keep a run reproducible (headless)
// and are all a backend without threads has (a browser page).
enum class Work { kWorkerThreads, kEventThreadTasks };

inline SceneFiles::Mode scene_files_mode(Work work) {
  return work == Work::kWorkerThreads ? SceneFiles::Mode::kBackground : SceneFiles::Mode::kNextTurn;
}

// One run as the host has read it.
struct HostRun {
  const HostOptions& options;
  std::optional<Script> script;  // none for a window without --script
  ScreenRule screen_rule;
  StartApp start;
  std::string root;     // the app's files
  std::string program;  // argv[0], for messages
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual Work work() const = 0;
  // The backend's font of `name` from the font file `path`; nullptr if it does not load.
  virtual std::shared_ptr<const Font> open_font(const std::string& name, const std::string& path) const = 0;
  // Runs the app until it exits, its script ends or the script says quit;
  // the process exit status (0; 1 for a failed script; 2 when it cannot run).
  virtual int run(HostRun& run) = 0;
};

// The backends a build has; the host picks one by the command line.
struct Backends {
  Backend& window;
  Backend& headless;
};

// A screen area in landscape: its longer side across.
inline Size landscape(Size s) { return s.height > s.width ? Size{s.height, s.width} : s; }
// The screen the app's rule gives on `device`, else the whole `area`.
inline Size screen_for(const ScreenRule& rule, Device& device, Size area) {
  const Point s = rule(device);
  return s.x > 0 && s.y > 0 ? Size{int(s.x), int(s.y)} : area;
}
// The screen area of a desktop window (or of a headless run) unless --size says otherwise.
inline constexpr Size kDefaultScreenArea{1280, 800};

}  // namespace lullabo
