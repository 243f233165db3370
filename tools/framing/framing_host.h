// An animal's controller on a scene file, on a headless host on the virtual
// clock, at the screen sizes the app is composed for: the framing check, and
// the tools that follow an animal's scenes as the app shows them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/debug.h"
#include "platform/event_loop.h"
#include "platform/host/host.h"
#include "platform/host/host_services.h"
#include "scenes/framing.h"

namespace lullabo {

struct FramingAspect {
  const char* name;
  Size screen;
};
inline constexpr FramingAspect kFramingAspects[] = {
    {"4:3", {1024, 768}}, {"16:10", {1280, 800}}, {"16:9", {1920, 1080}}, {"19.5:9", {2340, 1080}}};

// The controller of `key` with the root of `scene_file` on the stage, not yet
// started; `error` says why there is none (the file did not load, the key has
// no controller). The app's debug lines are kept from the output.
class SceneHost {
 public:
  SceneHost(const std::string& key, const std::string& scene_file, Size screen, const std::string& assets);
  ~SceneHost();

  const std::string& error() const { return error_; }
  SceneController& controller() { return *controller_; }
  const std::shared_ptr<Clip>& root() const { return root_; }
  Stage& stage() { return host_->stage(); }
  Platform& platform() { return host_->platform(); }
  // Moves the clock one frame on.
  void tick();
  // Starts the song and ticks until scene `n` shows (false if it never comes).
  bool reach_scene(int n);

 private:
  DebugCapture quiet_;
  VirtualClock clock_;
  EventLoop loop_{clock_};
  std::unique_ptr<HostServices> host_;
  std::unique_ptr<SceneController> controller_;
  std::shared_ptr<Clip> root_;
  std::string error_;
};

// The app's controls over a scene at this screen size, as the player lays them
// out with the panel pushed up and (for a song's start) pulled down.
Controls app_controls(const SymbolLibrary& library, Size screen);

struct FramingRun {
  std::string error;  // the scene file did not load, or the key has no controller
  std::vector<FramingVerdict> verdicts;
};

// `assets` holds the songs, lyric scripts and the screens' library.
FramingRun run_framing(const std::string& key, const std::string& scene_file, Size screen, const std::string& assets);

struct WalkerRun {
  std::string error;
  std::vector<WalkerGap> gaps;
};

// How long the walkers of an animal's scene file are away from a screen of this size.
WalkerRun run_walkers(const std::string& key, const std::string& scene_file, Size screen, const std::string& assets);

}  // namespace lullabo
