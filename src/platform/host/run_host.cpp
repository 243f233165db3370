// run_host: the command line, the script and the app's files; then the
// backend the command line asks for (a window, or a headless run) runs it.
#include <cstdlib>  // first: it says whether this is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "platform/asset_root.h"
#include "platform/host/backend.h"
#include "platform/host/host.h"
#include "platform/host/script.h"

namespace lullabo {
namespace {

// The folder of the running binary: where /proc says it is, else where argv[0] and PATH lead.
std::string asset_root(const std::string& program) {
  std::error_code e;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", e);
  const std::filesystem::path dir = !e && !exe.empty() ? exe.parent_path() : program_dir(program, std::getenv("PATH"));
  return find_asset_root(dir).string();
}

// Pixel buffers (rasterised art, software textures) come and go with every
// scene file. glibc raises its threshold for serving large blocks by mmap each
// time such a block is freed, after which they come from the heap and stay
// there when freed; a fixed threshold gives them back to the system at once.
void return_large_blocks_when_freed() {
#if defined(__GLIBC__)
  constexpr int kMmapThresholdBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
#endif
}

}  // namespace

int run_host(int argc, char** argv, ScreenRule screen_rule, StartApp start, const Backends& backends,
             const std::string& app_help) {
  const std::string program = argc > 0 ? argv[0] : "lullabo";
  return_large_blocks_when_freed();
  const ParsedOptions parsed = parse_host_options(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << program << ": " << parsed.error << " (" << program << " --help lists the options)" << std::endl;
    return 2;
  }
  const HostOptions& o = parsed.options;
  set_trace(o.trace);
  if (o.help) {
    std::cout << host_usage(program) << "\n" << host_options_help() << app_help << std::flush;
    return 0;
  }
  std::optional<Script> script;
  if (!o.script.empty()) {
    ParsedScript s = read_script(o.script);
    if (!s.error.empty()) {
      std::cerr << program << ": " << s.error << std::endl;
      return 2;
    }
    script = std::move(s.script);
  }
  const std::string root = asset_root(program);
  if (o.headless) {
    if (!script) {
      std::cerr << program << ": --headless needs --script FILE" << std::endl;
      return 2;
    }
  }
  HostRun run{o, std::move(script), std::move(screen_rule), std::move(start), root, program};
  return (o.headless ? backends.headless : backends.window).run(run);
}

}  // namespace lullabo
