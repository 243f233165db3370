// Masks by shape, drawn by the SDL canvas with each painter: SDL's software
// renderer (shots, the window's fallback), pixman on the CPU (the window
// without a GPU), and, where a display offers one, a GPU renderer in a small
// window (skipped without).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "backend_fixtures.h"
#include "platform/graphic.h"
#include "platform/sdl/cpu_painter.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/solid_art.h"

namespace lullabo {
namespace {

constexpr Size kSize{200, 100};

class MaskRender : public ::testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override {
    if (GetParam() == "cpu") {
      screen.assign(std::size_t(kSize.width) * kSize.height, 0);
      cpu.set_screen(screen.data(), kSize.width, kSize.height, kSize.width * 4);
      canvas = std::make_unique<SdlCanvas>(cpu);
      return;
    }
    if (GetParam() == "software") {
      offscreen = Offscreen::create(kSize);
      renderer = offscreen->renderer();
    } else {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display here";
      video = true;
      const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
      if (driver == "dummy" || driver == "offscreen") GTEST_SKIP() << "no display here";
      window =
          SDL_CreateWindow("masks", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSize.width, kSize.height, 0);
      if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
      if (!renderer) GTEST_SKIP() << "no GPU renderer here";
    }
    canvas = std::make_unique<SdlCanvas>(renderer);
  }
  void TearDown() override {
    canvas.reset();
    if (window) SDL_DestroyRenderer(renderer), SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Drawn as the window draws: the CPU keeps the last frame on the screen itself.
  void draw() { canvas->draw(*root, GetParam() == "cpu" ? 1 : 0); }
  std::uint32_t pixel(int x, int y) {
    if (GetParam() == "cpu") return screen[std::size_t(y) * kSize.width + x] & 0xFFFFFF;
    std::uint32_t p = 0;
    const SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return p & 0xFFFFFF;
  }
  std::shared_ptr<Graphic> add(std::shared_ptr<const Art> art, double x, double y) {
    auto g = std::make_shared<Graphic>(std::move(art));
    g->set_position(x, y);
    root->add_child(g);
    return g;
  }

  std::unique_ptr<Offscreen> offscreen;
  SDL_Window* window = nullptr;
  bool video = false;
  SDL_Renderer* renderer = nullptr;
  std::vector<std::uint32_t> screen;
  CpuPainter cpu;
  std::unique_ptr<SdlCanvas> canvas;
  std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
};

// A disc of radius 40 about (50, 50), in a 100 x 100 view box.
std::shared_ptr<SvgArt> disc() {
  return SvgArt::parse(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
      "<circle cx='50' cy='50' r='40' fill='#00ff00'/></svg>",
      {}, nullptr);
}

TEST_P(MaskRender, AShapedMaskShowsWhatItMasksOnlyWhereItsArtDraws) {
  // A red square from (10, 10) to (90, 90) under a disc that touches its sides.
  auto square = add(test::svg_rect(80, 80, "#ff0000"), 10, 10);
  auto mask = add(disc(), 0, 0);
  square->set_mask(mask);
  draw();
  EXPECT_EQ(canvas->stats().shaped_masks, 1);
  EXPECT_EQ(pixel(50, 50), 0xFF0000u);  // the centre
  EXPECT_EQ(pixel(50, 13), 0xFF0000u);  // inside the disc, near its top
  for (auto [x, y] : {std::pair{12, 12}, {87, 12}, {12, 87}, {87, 87}})
    EXPECT_EQ(pixel(x, y), 0xFFFFFFu) << "corner " << x << "," << y;  // inside the disc's bounds, outside the disc
  EXPECT_EQ(pixel(95, 50), 0xFFFFFFu);                                // the mask itself is not drawn

  // Opacity comes through as it does unmasked (give or take the rounding of
  // the layer's premultiplied pixels).
  square->set_alpha(0.5);
  draw();
  const std::uint32_t masked = pixel(50, 50);
  square->set_mask(nullptr);
  root->remove_child(mask.get());
  draw();
  const std::uint32_t plain = pixel(50, 50);
  for (int shift : {16, 8, 0}) EXPECT_NEAR(int(masked >> shift & 0xFF), int(plain >> shift & 0xFF), 3) << shift;
}

// Painters that cull keep the frame and draw again only the cells that changed; a
// frame with a shaped mask is drawn whole, and so is the next one without.
TEST_P(MaskRender, TheKeptFrameFollowsAShapedMaskThatComesAndGoes) {
  auto square = add(test::svg_rect(80, 80, "#ff0000"), 10, 10);
  auto mask = disc();
  std::shared_ptr<Graphic> masking;
  const auto corners_are = [&](std::uint32_t colour, const char* when) {
    for (auto [x, y] : {std::pair{12, 12}, {87, 87}}) EXPECT_EQ(pixel(x, y), colour) << when << " " << x << "," << y;
    EXPECT_EQ(pixel(50, 50), 0xFF0000u) << when;
  };
  draw();
  corners_are(0xFF0000u, "plain");
  masking = add(mask, 0, 0);
  square->set_mask(masking);
  draw();
  corners_are(0xFFFFFFu, "masked");
  EXPECT_EQ(canvas->stats().redrawn, 1);
  square->set_mask(nullptr);
  root->remove_child(masking.get());
  draw();
  corners_are(0xFF0000u, "unmasked again");
  draw();
  corners_are(0xFF0000u, "unchanged");
  if (GetParam() != "software") {
    EXPECT_EQ(canvas->stats().redrawn, 0);  // nothing changed, nothing drawn again
  }
}

TEST_P(MaskRender, ShapedMasksNestAndARectangleOfArtStillOnlyClips) {
  // The square in a group masked by a diamond (a square turned an eighth),
  // itself masked by the disc: only where both draw.
  auto group = std::make_shared<Sprite>();
  root->add_child(group);
  auto square = std::make_shared<Graphic>(test::svg_rect(80, 80, "#ff0000"));
  square->set_position(10, 10);
  group->add_child(square);
  auto diamond = add(std::make_shared<SolidArt>(Rect::from(0, 0, 50, 50), 0), 50, 15);
  diamond->set_rotation(45);  // corners (50, 15), (85, 50), (50, 86), (15, 50)
  group->set_mask(diamond);
  square->set_mask(add(disc(), 0, 0));
  draw();
  EXPECT_EQ(canvas->stats().shaped_masks, 2);
  EXPECT_EQ(pixel(50, 50), 0xFF0000u);  // in both
  EXPECT_EQ(pixel(25, 25), 0xFFFFFFu);  // in the disc only
  EXPECT_EQ(pixel(50, 12), 0xFFFFFFu);  // in the disc's bounds only

  // An SVG rectangle that fills its view box masks by clipping alone.
  root->remove_all_children();
  root->add_child(square);
  square->set_mask(add(test::svg_rect(30, 100, "#00ff00"), 0, 0));
  draw();
  EXPECT_EQ(canvas->stats().shaped_masks, 0);
  EXPECT_EQ(pixel(20, 12), 0xFF0000u);
  EXPECT_EQ(pixel(40, 50), 0xFFFFFFu);
}

std::string read(const std::string& path) {
  std::ostringstream out;
  out << std::ifstream(path).rdbuf();
  return out.str();
}

TEST(MaskShapes, OneUprightArtThatFillsItsBoundsIsARectangleAndNothingElseIs) {
  const auto svg = [](const std::string& inside) {
    return SvgArt::parse("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 20'>" + inside + "</svg>", {},
                         nullptr);
  };
  const auto wipe = SvgArt::parse(read(LULLABO_ASSET_DIR "/art/library/wipe-mask.svg"), {}, nullptr);
  ASSERT_TRUE(wipe);
  const Matrix stretched = Matrix::compose(5, 7, 3, 0.5, 0);
  struct Case {
    const char* what;
    std::vector<MaskPiece> pieces;
    bool rectangle;
  };
  const Case cases[] = {
      {"the karaoke wipe, stretched", {{wipe, stretched}}, true},
      {"a wide view box filled", {{svg("<rect width='200' height='20'/>"), {}}}, true},
      {"filled but for a corner", {{svg("<rect width='190' height='20'/><rect width='200' height='15'/>"), {}}}, false},
      {"a rectangle short of its view box", {{svg("<rect x='2' width='198' height='20'/>"), {}}}, false},
      {"a disc", {{disc(), {}}}, false},
      {"turned", {{wipe, Matrix::compose(0, 0, 1, 1, 10)}}, false},
      {"two of them", {{wipe, {}}, {wipe, stretched}}, false},
      {"a solid rectangle", {{std::make_shared<SolidArt>(Rect::from(1, 2, 3, 4), 0), stretched}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(mask_rect(c.pieces).has_value(), c.rectangle) << c.what;
  EXPECT_EQ(*mask_rect({{wipe, stretched}}), stretched.apply(wipe->bounds()));
}

INSTANTIATE_TEST_SUITE_P(Renderers, MaskRender, ::testing::Values("software", "cpu", "gpu"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace lullabo
