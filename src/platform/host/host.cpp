/*
 * Turns the command line into HostOptions and works out the device facts the app is told.
 * parse_host_options() walks the arguments once, stops at the first bad one with a message in
 * `error`, and collects what it does not recognise for the app. native_device_info() supplies the
 * facts fixed by the build, and emulate_device() lays the parsed flags over a device's facts. No
 * state is kept between calls.
 */
#include "platform/host/host.h"

#include <charconv>
#include <utility>

namespace lullabo {
namespace {

// Larger than any screen, and small enough that a surface of it can be made.
constexpr int kMaxScreenSide = 16384;

// Both numbers must fill their side of the first 'x' completely. "1024x768" splits at index 4 into
// 1024 and 768; "1024x768px" fails because the second number stops short of the end, and "x768"
// because the first side is empty.
std::optional<Size> parse_size(const std::string& text) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  Size s;
  const char* end = text.data() + text.size();
  auto [p1, e1] = std::from_chars(text.data(), text.data() + x, s.width);
  auto [p2, e2] = std::from_chars(text.data() + x + 1, end, s.height);
  if (e1 != std::errc{} || e2 != std::errc{} || p1 != text.data() + x || p2 != end) return std::nullopt;
  // from_chars accepts a minus sign, so negative sides get as far as this check, as zero does.
  if (s.width <= 0 || s.height <= 0) return std::nullopt;
  return s;
}

std::optional<OsFamily> parse_os(const std::string& text) {
  // Compares with the names os_family_name() gives, exactly and case-sensitively.
  for (OsFamily os : {OsFamily::kAndroid, OsFamily::kIos, OsFamily::kLinux, OsFamily::kWindows, OsFamily::kMacos})
    if (os_family_name(os) == text) return os;
  return std::nullopt;
}

}  // namespace

ParsedOptions parse_host_options(const std::vector<std::string>& args) {
  ParsedOptions out;
  HostOptions& o = out.options;
  for (size_t i = 0; i < args.size() && out.error.empty(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inline_value;
    if (flag.starts_with("--")) {
      // Cuts at the first '=', so a value may itself contain one: "--script=a=b" gives the flag
      // "--script" and the value "a=b".
      if (const size_t eq = flag.find('='); eq != std::string::npos) {
        inline_value = flag.substr(eq + 1);
        flag.resize(eq);
      }
    }
    // Call this at most once per flag: without an inline value it moves `i` onto the next
    // argument, which the loop then skips as already used.
    auto value = [&]() -> std::optional<std::string> {
      if (inline_value) return inline_value;
      if (i + 1 < args.size()) return args[++i];
      out.error = flag + " needs a value";
      return std::nullopt;
    };
    // A malformed size leaves `target` empty and an oversized one leaves it set, but both set
    // `error`, so callers must check that first. A side of 16384 passes, 16385 does not.
    auto size_value = [&](std::optional<Size>& target) {
      if (auto v = value()) {
        target = parse_size(*v);
        if (!target) out.error = flag + ": \"" + *v + "\" is not WIDTHxHEIGHT";
        else if (target->width > kMaxScreenSide || target->height > kMaxScreenSide)
          out.error = flag + ": \"" + *v + "\" is larger than " + std::to_string(kMaxScreenSide) + " a side";
      }
    };
    // A switch given with a value, as in "--headless=1", matches none of these branches and goes
    // to the app.
    if (flag == "--headless" && !inline_value) {
      o.headless = true;
    } else if (flag == "--fullscreen" && !inline_value) {
      o.fullscreen = true;
    } else if (flag == "--stats" && !inline_value) {
      o.stats = true;
    } else if (flag == "--trace" && !inline_value) {
      o.trace = true;
    } else if (flag == "--help" && !inline_value) {
      o.help = true;
    } else if (flag == "--script") {
      if (auto v = value()) o.script = *v;
    } else if (flag == "--size") {
      size_value(o.size);
    } else if (flag == "--resolution") {
      size_value(o.resolution);
    } else if (flag == "--immersive") {
      size_value(o.immersive);
    } else if (flag == "--os") {
      if (auto v = value()) {
        o.os = parse_os(*v);
        if (!o.os) out.error = "--os: \"" + *v + "\" is not one of android, ios, linux, windows, macos";
      }
    } else if (flag == "--renderer") {
      if (auto v = value()) {
        if (*v == "auto") o.renderer = Renderer::kAuto;
        else if (*v == "gpu") o.renderer = Renderer::kGpu;
        else if (*v == "cpu") o.renderer = Renderer::kCpu;
        else out.error = "--renderer: \"" + *v + "\" is not auto, gpu or cpu";
      }
    } else if (flag == "--arch") {
      if (auto v = value()) {
        if (*v == "ARM" || *v == "x86") o.arch = *v;
        else out.error = "--arch: \"" + *v + "\" is not ARM or x86";
      }
    } else {
      // Passes on the whole argument, since `flag` has lost anything from '=' on.
      o.app_args.push_back(args[i]);
    }
  }
  return out;
}

// The flags are spelled out here, in host_options_help() and in the parser; a change to one has to
// be made in all three.
std::string host_usage(const std::string& program) {
  return "usage: " + program +
         " [--headless] [--script FILE] [--size WxH] [--fullscreen] [--stats] [--trace] [--renderer auto|gpu|cpu]"
         " [--os android|ios|linux|windows|macos] [--arch ARM|x86] [--resolution WxH] [--immersive WxH]"
         " [APP ARGS...]";
}

std::string host_options_help() {
  return "  --headless              no window: the virtual clock and an offscreen screen; needs --script\n"
         "  --script FILE           runs the commands of FILE (wait, tap, shot, deactivate, quit)\n"
         "  --size WxH              the window's (or the headless screen's) size; default 1280x800\n"
         "  --fullscreen            the whole screen instead of a window\n"
         "  --os android|ios|linux|windows|macos   the operating system the app believes it runs on\n"
         "  --arch ARM|x86          the processor architecture it believes it runs on\n"
         "  --resolution WxH        the device's screen resolution\n"
         "  --immersive WxH         Android's immersive size (without it, immersive mode is unsupported)\n"
         "  --stats                 prints frame statistics every few seconds\n"
         "  --trace                 a debug line for each sound started, tap handler run and sound cue fired\n"
         "  --renderer auto|gpu|cpu what paints the window: the GPU, or the CPU (pixman); auto takes\n"
         "                          the GPU where the display has one in hardware, else the CPU\n"
         "  --help                  prints this and exits\n";
}

// Decided by the compiler's target macros, not by asking the running system. The resolution is
// left at its default for the caller to fill in.
DeviceInfo native_device_info() {
  DeviceInfo d;
#if defined(__ANDROID__)
  d.os = OsFamily::kAndroid;
#elif defined(__APPLE__)
  d.os = OsFamily::kMacos;
#elif defined(_WIN32)
  d.os = OsFamily::kWindows;
#else
  d.os = OsFamily::kLinux;
#endif
#if defined(__aarch64__) || defined(__arm__) || defined(_M_ARM64) || defined(_M_ARM)
  d.cpu_architecture = "ARM";
#else
  d.cpu_architecture = "x86";
#endif
  return d;
}

// Works on a copy and replaces just what a flag names: with --os alone, architecture and
// resolution stay as passed in. The headless backend puts its screen area in as the resolution
// beforehand, so there --resolution overrides what --size gave.
DeviceInfo emulate_device(DeviceInfo d, const HostOptions& o) {
  if (o.os) d.os = *o.os;
  if (o.arch) d.cpu_architecture = *o.arch;
  if (o.resolution) d.resolution_width = o.resolution->width, d.resolution_height = o.resolution->height;
  if (o.immersive) {
    d.immersive_supported = true;
    d.immersive_width = o.immersive->width;
    d.immersive_height = o.immersive->height;
  }
  return d;
}

}  // namespace lullabo
