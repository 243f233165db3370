// The browser build's program (src/platform/web/): the same app as build/lullabo,
// started by the page through the web host.
#include <iostream>
#include <string>
#include <vector>

#include "app/app_start.h"
#include "platform/web/web_host.h"
#include "screen/screen_size.h"

int main() {
  using namespace lullabo;
  set_web_app(window_size, [](Platform& p, const std::vector<std::string>& args) -> std::shared_ptr<void> {
    const SongArg song = song_arg(args);
    if (!song.error.empty()) {
      std::cerr << "lullabo: " << song.error << std::endl;
      return nullptr;
    }
    return start_app(p, song.key, args);
  });
  return 0;
}
