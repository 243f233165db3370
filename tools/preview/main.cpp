// lullabo-preview FILE SYMBOL OUT.png [--size WxH] [--frame N] [--ticks K]
// Draws one symbol of a scene file into a PNG, for looking at art without the
// app: the symbol's clip goes to frame N, then every clip inside plays K ticks
// as it would on the screen; the result is fitted into the picture, centred.
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/canvas.h"
#include "platform/clip.h"
#include "platform/content/scene_file.h"
#include "platform/content/svg_art.h"

namespace {

using namespace lullabo;

class CairoCanvas final : public Canvas {
 public:
  explicit CairoCanvas(cairo_t* cr) : cr_(cr) {}
  void draw_art(const Art& art, const Matrix& m, double alpha) override {
    const auto* svg = dynamic_cast<const SvgArt*>(&art);
    if (!svg) return;
    cairo_save(cr_);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr_, &cm);
    if (alpha < 1) cairo_push_group(cr_);
    svg->render(cr_);
    if (alpha < 1) {
      cairo_pop_group_to_source(cr_);
      cairo_paint_with_alpha(cr_, alpha);
    }
    cairo_restore(cr_);
  }
  void draw_text(const TextField&, const Matrix&, double) override {}
  void set_clip(const std::optional<Rect>& r) override {
    cairo_reset_clip(cr_);
    if (!r) return;
    cairo_rectangle(cr_, r->x, r->y, r->width, r->height);
    cairo_clip(cr_);
  }

 private:
  cairo_t* cr_;
};

}  // namespace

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
  SceneFileReader reader(file.parent_path().empty() ? "." : file.parent_path().string());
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
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  cairo_paint(cr);
  CairoCanvas canvas(cr);
  draw_tree(stage, canvas);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, argv[3]) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok ? 0 : 1;
}
