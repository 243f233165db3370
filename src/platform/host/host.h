// The host that both backends share: it reads the command line, builds the
// Platform (event loop, stage, audio, device, scene files, the screens'
// library, fonts) for a window or for a headless run, and hands it to the
// app's start function. Arguments it does not know go on to the app.
//
//   build/lullabo [--headless] [--script FILE] [--size WxH] [--fullscreen] [--stats] [--trace] [--renderer auto|gpu|cpu]
//                 [--os android|ios|linux|windows|macos] [--arch ARM|x86]
//                 [--resolution WxH] [--immersive WxH] [APP ARGS...]
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/debug.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace lullabo {

// What paints a window: the GPU through SDL's renderer, or the CPU through
// pixman; auto takes the GPU where the display has one in hardware.
enum class Renderer { kAuto, kGpu, kCpu };

struct HostOptions {
  bool headless = false;
  bool help = false;
  bool stats = false;        // print frame statistics every few seconds
  bool trace = false;        // debug lines for sounds started, tap handlers run, cues fired
  std::string script;        // "" for none
  std::optional<Size> size;  // the window (or offscreen screen area) asked for
  bool fullscreen = false;
  Renderer renderer = Renderer::kAuto;
  std::optional<OsFamily> os;       // device emulation
  std::optional<std::string> arch;  // "ARM" or "x86"
  std::optional<Size> resolution;
  std::optional<Size> immersive;      // Android's immersive size; absent: unsupported
  std::vector<std::string> app_args;  // everything the host does not know, in order
};

struct ParsedOptions {
  HostOptions options;
  std::string error;  // "" when the command line is usable
};

// `args` without the program name. Flags take their value as the next
// argument or after '=' (--size 1024x768, --size=1024x768).
ParsedOptions parse_host_options(const std::vector<std::string>& args);
std::string host_usage(const std::string& program);
// One line for each of the host's options, saying what it does.
std::string host_options_help();

// The facts of the machine this build runs on, as far as they are known
// without a display: its operating-system family and processor architecture.
DeviceInfo native_device_info();
// The device as the emulation flags describe it, over the real one.
DeviceInfo emulate_device(DeviceInfo real, const HostOptions& options);

// The device as a host runs it: facts fixed at start-up, the deactivation
// handler, and requests (exit, links) that the host's loop acts on.
class HostDevice : public Device {
 public:
  HostDevice(DeviceInfo info, Size screen_area) : info_(std::move(info)), area_(screen_area) {}
  const DeviceInfo& info() const override { return info_; }
  Point screen_area() const override { return {double(area_.width), double(area_.height)}; }
  void enter_immersive() override { immersive_ = true; }
  void keep_awake() override { keeping_awake_ = true; }
  void allow_sleep() override { keeping_awake_ = false; }
  void on_deactivate(std::function<void()> handler) override { on_deactivate_ = std::move(handler); }
  void exit_app() override { exit_requested_ = true; }
  // Every link handed on is written as a debug line, so a headless run shows it.
  void open_url(const std::string& url) override {
    debug_line("Opening link: " + url);
    opened_urls_.push_back(url);
  }

  // The app goes to the background: its handler runs, if it set one.
  void deactivate() {
    if (auto handler = on_deactivate_) handler();
  }
  bool exit_requested() const { return exit_requested_; }
  bool immersive() const { return immersive_; }
  bool keeping_awake() const { return keeping_awake_; }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }

 private:
  DeviceInfo info_;
  Size area_;
  std::function<void()> on_deactivate_;
  bool exit_requested_ = false;
  bool immersive_ = false;
  bool keeping_awake_ = false;
  std::vector<std::string> opened_urls_;
};

// Starts the app on the host's platform; what it returns lives until the app exits.
using StartApp = std::function<std::shared_ptr<void>(Platform&, const std::vector<std::string>& app_args)>;
// The app's own rule for its screen size on a device; the host sizes the
// window (or the headless screen) by it before the app starts.
using ScreenRule = std::function<Point(Device&)>;

// Runs the app until it exits, a headless script ends or a script says quit.
// Returns the process exit status: 0, or 2 for a bad command line, an
// unusable script or a window without a display. `--help` prints the usage,
// the host's options and `app_help` (the app's own options, a line each).
// The run itself is the backend's that the command line picks (backend.h).
struct Backends;
int run_host(int argc, char** argv, ScreenRule screen_rule, StartApp start, const Backends& backends,
             const std::string& app_help = "");

}  // namespace lullabo
