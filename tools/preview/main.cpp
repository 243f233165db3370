// lullabo-preview FILE SYMBOL OUT.png [--size WxH] [--frame N] [--ticks K]
// Draws one symbol of a scene file into a PNG, for looking at art without the
// app: the symbol's clip goes to frame N, then every clip inside plays K ticks
// as it would on the screen; the result is fitted into the picture, centred.
// Text symbols are drawn in fonts/NAME.ttf beside FILE.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "platform/canvas.h"
#include "platform/clip.h"
#include "platform/content/scene_file.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/ttf_font.h"

using namespace lullabo;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: lullabo-preview FILE SYMBOL OUT.png [--size WxH] [--frame N] [--ticks K]\n";
    return 2;
  }
  int width = 1024, height = 768, frame = 1, ticks = 0;
  for (int i = 4; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--size") std::sscanf(value.c_str(), "%dx%d", &width, &height);
    else if (flag == "--frame") frame = std::atoi(value.c_str());
    else if (flag == "--ticks") ticks = std::atoi(value.c_str());
  }
  const std::filesystem::path file(argv[1]);
  const std::string root = file.parent_path().empty() ? "." : file.parent_path().string();
  // Text in the app's fonts, from fonts/NAME.ttf beside the file (as in build/assets/).
  std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts;
  SceneFileReader reader(root, [&](std::string_view name) -> std::shared_ptr<const Font> {
    auto [it, added] = fonts.try_emplace(std::string(name));
    if (added) it->second = TtfFont::open(it->first, root + "/fonts/" + it->first + ".ttf");
    return it->second;
  });
  const auto result = reader.read(file.filename().string());
  if (!result.file) {
    std::cout << result.error << '\n';
    return 1;
  }
  DisplayPtr shown = result.file->symbols.create(argv[2]);
  if (!shown) {
    std::cout << argv[1] << ": no symbol named \"" << argv[2] << "\"\n";
    return 1;
  }
  Sprite stage;
  stage.add_child(shown);
  if (auto* clip = dynamic_cast<Clip*>(shown.get())) clip->goto_and_stop(frame);
  for (int t = 1; t <= ticks; ++t) stage.advance(std::uint64_t(t));

  const Rect b = shown->local_bounds();
  if (!b.empty) {
    const double s = std::min(width / b.width, height / b.height);
    shown->set_scale_x(s);
    shown->set_scale_y(s);
    shown->set_position((width - b.width * s) / 2 - b.x * s, (height - b.height * s) / 2 - b.y * s);
  }
  // Drawn as the app draws it, over a neutral grey.
  const auto target = Offscreen::create({int(width), int(height)});
  if (!target) {
    std::cout << "no offscreen renderer: " << SDL_GetError() << '\n';
    return 1;
  }
  SDL_SetRenderDrawColor(target->renderer(), 128, 128, 128, 255);
  SDL_RenderClear(target->renderer());
  SdlCanvas canvas(target->renderer());
  draw_tree(stage, canvas);
  const std::string error = target->save_png(argv[3]);
  if (!error.empty()) std::cout << argv[3] << ": " << error << '\n';
  return error.empty() ? 0 : 1;
}
