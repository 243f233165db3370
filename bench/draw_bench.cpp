// Drawing a 300-instance scene at 1920x1080 with the software renderer, against
// the floor: the same textures drawn with the same transforms straight through
// SDL_RenderGeometry, with no display tree, walk or cache in between.
// DrawScene reports its time as a ratio to the floor ("x_floor"). DrawMasked
// draws a picture over a screen-filling background, unmasked, clipped by a
// rectangle mask, or masked by a cloud's shape.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/svg_art.h"
#include "platform/graphic.h"
#include "platform/random.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"

namespace lullabo {
namespace {

constexpr Size kScreen{1920, 1080};
// Each group gets kInstances / kGroups = 10 children. The division is an integer one, so kGroups
// must divide kInstances for the scene to hold the full 300.
constexpr int kInstances = 300;
constexpr int kArtKinds = 12;
constexpr int kGroups = 30;  // instances sit in groups, as characters in a scene do
constexpr std::uint64_t kSeed = 7;

// Makes the i-th art as SVG text with its own size and hue: art 0 is 60x182 at hue 0, art 11 is
// 247x61 at hue 330. The ellipse's radii stop 2 units short of the box, which leaves room for the
// 1.5 units of stroke that fall outside its edge.
std::shared_ptr<SvgArt> art(int i) {
  const int w = 60 + 17 * i, h = 50 + 11 * (kArtKinds - i);
  const std::string hue = std::to_string(30 * i);
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) +
      "'><defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='hsl(" + hue +
      ",70%,60%)'/><stop offset='1' stop-color='hsl(" + hue + ",70%,40%)'/></linearGradient></defs><ellipse cx='" +
      std::to_string(w / 2) + "' cy='" + std::to_string(h / 2) + "' rx='" + std::to_string(w / 2 - 2) + "' ry='" +
      std::to_string(h / 2 - 2) + "' fill='url(#g)' stroke='#333' stroke-width='3'/></svg>";
  return SvgArt::parse(svg, {w / 2.0, h / 2.0}, nullptr);
}

struct Scene {
  std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
  std::vector<std::shared_ptr<SvgArt>> arts;

  // Builds root, then groups, then graphics, drawing the numbers from one fixed seed, so the
  // benchmarks that make a Scene measure the same picture. Adding or moving a random.next() call
  // shifts all the placements after it, and timings no longer compare with earlier ones.
  Scene() {
    Random random(kSeed);
    for (int i = 0; i < kArtKinds; ++i) arts.push_back(art(i));
    for (int g = 0; g < kGroups; ++g) {
      auto group = std::make_shared<Sprite>();
      group->set_position(random.next() * kScreen.width, random.next() * kScreen.height);
      group->set_rotation(random.next() * 30 - 15);
      // One factor for both axes, so a group never skews its children: from 0.6 up to 1.4 for a
      // next() between 0 and 1.
      const double k = 0.6 + random.next() * 0.8;
      group->set_scale_x(k), group->set_scale_y(k);
      for (int i = 0; i < kInstances / kGroups; ++i) {
        // Neighbouring groups start one art further on: group 0 takes arts 0 to 9, group 5 takes 5
        // to 11 and then 0 to 2. Graphics share the art objects, so a texture can serve many
        // instances.
        auto o = std::make_shared<Graphic>(arts[(g + i) % kArtKinds]);
        o->set_position(random.next() * 300 - 150, random.next() * 300 - 150);
        o->set_rotation(random.next() * 360);
        o->set_alpha(0.5 + random.next() * 0.5);
        group->add_child(o);
      }
      root->add_child(group);
    }
  }
};

// The floor: per instance, the texture the canvas made and the vertices it would draw.
struct Floor {
  struct Quad {
    SDL_Texture* texture;
    SDL_Vertex v[4];
  };
  std::vector<Quad> quads;
  std::vector<SDL_Texture*> owned;

  // Does all the work that is not drawing: walks the scene once and leaves finished quads behind.
  // The images in the map are needed only while the quads are measured and go with it at the end;
  // the textures live on in `owned`.
  Floor(SDL_Renderer* r, const Scene& scene) {
    std::map<std::pair<const Art*, double>, std::pair<SDL_Texture*, RgbaImage>> textures;
    collect(r, *scene.root, Matrix{}, 1, textures);
  }
  // The renderer must still exist here, since destroying an SDL renderer frees its textures too.
  // Callers therefore declare the render target before the Floor.
  ~Floor() {
    for (SDL_Texture* t : owned) SDL_DestroyTexture(t);
  }
  // Walks depth first in child order, so `quads` ends up in painting order, back to front.
  // Matrices and alphas multiply on the way down, which leaves each quad in screen coordinates
  // with its final alpha.
  void collect(SDL_Renderer* r, const DisplayObject& o, const Matrix& parent, double parent_alpha,
               std::map<std::pair<const Art*, double>, std::pair<SDL_Texture*, RgbaImage>>& textures) {
    const Matrix m = parent * o.matrix();
    const double alpha = parent_alpha * o.alpha();
    if (const Container* c = o.as_container()) {
      for (int i = 0; i < c->num_children(); ++i) collect(r, *c->child_at(i), m, alpha, textures);
      return;
    }
    // These casts are unchecked: whatever is not a container has to be a Graphic showing an
    // SvgArt, as it is in Scene. Another kind of leaf would be undefined behaviour.
    const auto& g = static_cast<const Graphic&>(o);
    const auto& svg = static_cast<const SvgArt&>(g.art());
    // The two hypotenuses are the lengths of the transformed x and y unit vectors, so rotation
    // drops out: a group scaled by 1.2 gives 1.2 at any angle. The larger one is put through the
    // texture cache's own bucketing.
    const double scale = TextureCache::scale_bucket(std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)));
    // The key is art plus scale bucket, so an art is rasterised once per bucket however many
    // instances use it. try_emplace leaves an existing entry untouched.
    auto [it, fresh] = textures.try_emplace({&svg, scale});
    if (fresh) {
      it->second.second = svg.rasterise_ink(scale);
      const RgbaImage& img = it->second.second;
      it->second.first = texture_from_premultiplied(r, img.width, img.height, img.stride, img.pixels.data());
      owned.push_back(it->second.first);
    }
    const RgbaImage& img = it->second.second;
    // The image covers only the part of the art that starts at left, top, in pixels; dividing by
    // the scale turns that back into art units. At scale 2, an image with left 4 and width 100
    // starts 2 units inside the bounds and is 50 units wide.
    const Rect b = Rect::from(svg.bounds().x + img.left / scale, svg.bounds().y + img.top / scale, img.width / scale,
                              img.height / scale);
    const Point corners[4] = {{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Quad q{it->second.first, {}};
    for (int i = 0; i < 4; ++i) {
      const Point p = m.apply(corners[i]);
      // The vertex colour is white, so only its alpha varies. Rounding matters at the halves:
      // alpha 0.5 is 127.5 and becomes 128, where a plain cast would give 127.
      q.v[i] = {{float(p.x), float(p.y)}, {255, 255, 255, Uint8(std::lround(alpha * 255))}, {uv[i][0], uv[i][1]}};
    }
    quads.push_back(q);
  }
  void draw(SDL_Renderer* r) const {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    for (const Quad& q : quads) SDL_RenderGeometry(r, q.texture, q.v, 4, kIndices, 6);
    // SDL may queue draw calls, so without the flush the timing could miss the actual drawing.
    SDL_RenderFlush(r);
  }
};

// Mean wall time of n calls, for n above zero. It sees only work finished inside draw(), so the
// callables passed in flush the renderer themselves.
double seconds_per_draw(int n, auto&& draw) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) draw();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}

// Times the canvas in the benchmark's own loop, then times canvas and floor again, 20 rounds each,
// for the ratio. With 6 ms for the canvas and 4 ms for the floor, x_floor is 1.5.
void BM_DrawScene300(benchmark::State& state) {
  auto target = Offscreen::create(kScreen);
  Scene scene;
  SdlCanvas canvas(target->renderer());
  auto draw = [&] {
    canvas.draw(*scene.root);
    SDL_RenderFlush(target->renderer());
  };
  draw();  // rasterise once, as the first frame on screen does
  for (auto _ : state) draw();
  // Built after the timed loop, so that making its textures counts towards neither measurement.
  Floor floor(target->renderer(), scene);
  constexpr int kRounds = 20;
  const double ours = seconds_per_draw(kRounds, draw);
  const double base = seconds_per_draw(kRounds, [&] { floor.draw(target->renderer()); });
  state.counters["x_floor"] = ours / base;
  state.counters["instances"] = double(floor.quads.size());
}
BENCHMARK(BM_DrawScene300)->Unit(benchmark::kMillisecond);

// The picture: a dozen of the 300-instance scene's arts over a 640 x 440 box at (640, 100),
// as a dream bubble's picture is; its mask covers the box.
constexpr double kPictureX = 640, kPictureY = 100, kPictureWidth = 640, kPictureHeight = 440;
// As many as there are art kinds, so i % kArtKinds picks each art once.
constexpr int kPictureInstances = 12;
// The values 0, 1 and 2 travel through the benchmark's integer arguments and are cast back in
// BM_DrawMasked.
enum MaskKind { kUnmasked, kRectangleMask, kShapeMask };

// Both masks use the picture's 640 x 440 box as their viewBox, so a mask placed at the picture's
// position lines up with it. Any kind but kRectangleMask gets the cloud, so kUnmasked should not
// come here.
std::shared_ptr<SvgArt> mask_art(MaskKind kind) {
  const std::string box = "viewBox='0 0 640 440'";
  const std::string shape =
      kind == kRectangleMask
          ? "<rect width='640' height='440' fill='#fff'/>"
          : "<ellipse cx='320' cy='230' rx='250' ry='150' fill='#fff'/><circle cx='140' cy='250' r='120' fill='#fff'/>"
            "<circle cx='250' cy='130' r='125' fill='#fff'/><circle cx='400' cy='120' r='120' fill='#fff'/>"
            "<circle cx='520' cy='240' r='115' fill='#fff'/><circle cx='330' cy='320' r='115' fill='#fff'/>";
  return SvgArt::parse("<svg xmlns='http://www.w3.org/2000/svg' " + box + ">" + shape + "</svg>", {}, nullptr);
}

// The renderer DrawMasked draws with: SDL's software renderer, or a GPU
// renderer in a window where a display offers one.
struct BenchTarget {
  std::unique_ptr<Offscreen> offscreen;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;

  // Leaves `renderer` null when no GPU renderer can be had, and the caller has to check. In the
  // software case the renderer belongs to `offscreen` and `window` stays null, which is how the
  // destructor knows not to destroy it.
  explicit BenchTarget(bool gpu) {
    if (!gpu) {
      offscreen = Offscreen::create(kScreen);
      renderer = offscreen->renderer();
      return;
    }
    const char* driver = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : nullptr;
    // These two video drivers show nothing on a display, so they count as having none.
    if (!driver || std::string(driver) == "dummy" || std::string(driver) == "offscreen") return;
    window =
        SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kScreen.width, kScreen.height, 0);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  }
  ~BenchTarget() {
    if (window) SDL_DestroyRenderer(renderer), SDL_DestroyWindow(window);
  }
  // Waits for the renderer to finish the frame: reading a pixel back does.
  void finish() const {
    // One ARGB8888 pixel takes 4 bytes, hence the pitch of 4. The value read is not used.
    std::uint32_t pixel = 0;
    const SDL_Rect r{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }
};

// Runs one pair of mask kind and renderer. The tree is a background, the picture over it and, when
// masked, the mask as the picture's sibling in the root, so both are positioned in the same
// coordinates.
void BM_DrawMasked(benchmark::State& state) {
  const auto kind = MaskKind(state.range(0));
  const BenchTarget target(state.range(1) == 1);
  if (!target.renderer) {
    state.SkipWithError("no GPU renderer here");
    return;
  }
  // Only its arts are used here; its tree is never drawn.
  Scene scene;
  auto root = std::make_shared<Sprite>();
  root->add_child(
      std::make_shared<Graphic>(SvgArt::parse("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1920 1080'><rect "
                                              "width='1920' height='1080' fill='#9cd'/></svg>",
                                              {}, nullptr)));
  auto picture = std::make_shared<Sprite>();
  picture->set_position(kPictureX, kPictureY);
  Random random(kSeed);
  for (int i = 0; i < kPictureInstances; ++i) {
    auto o = std::make_shared<Graphic>(scene.arts[i % kArtKinds]);
    o->set_position(random.next() * kPictureWidth, random.next() * kPictureHeight);
    o->set_scale_x(1.5), o->set_scale_y(1.5);
    picture->add_child(o);
  }
  root->add_child(picture);
  if (kind != kUnmasked) {
    auto mask = std::make_shared<Graphic>(mask_art(kind));
    mask->set_position(kPictureX, kPictureY);
    root->add_child(mask);
    picture->set_mask(mask);
  }
  SdlCanvas canvas(target.renderer);
  auto draw = [&] {
    canvas.draw(*root);
    target.finish();
  };
  // The first draw stays outside the timed loop, so the work of a first frame is not counted.
  draw();
  for (auto _ : state) draw();
  state.counters["shaped_masks"] = canvas.stats().shaped_masks;
}
// Three mask kinds times two renderers give six runs.
BENCHMARK(BM_DrawMasked)
    ->ArgNames({"mask", "gpu"})
    ->ArgsProduct({{kUnmasked, kRectangleMask, kShapeMask}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The floor's own time as a benchmark, with its textures and quads made before the loop starts.
// `target` is declared first and so outlives the textures that `floor` destroys.
void BM_DrawFloor300(benchmark::State& state) {
  auto target = Offscreen::create(kScreen);
  Scene scene;
  Floor floor(target->renderer(), scene);
  for (auto _ : state) floor.draw(target->renderer());
}
BENCHMARK(BM_DrawFloor300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lullabo
