// The SDL canvas on an offscreen software renderer: what it caches, and what it draws.
#include <gtest/gtest.h>

#include <thread>

#include "backend_fixtures.h"
#include "platform/content/svg_art.h"
#include "platform/debug.h"
#include "platform/graphic.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/ttf_font.h"
#include "platform/solid_art.h"
#include "platform/text_field.h"

namespace lullabo {
namespace {

class CanvasTest : public ::testing::Test {
 protected:
  std::unique_ptr<Offscreen> target = Offscreen::create({200, 100});
  SdlCanvas canvas{target->renderer()};
  std::shared_ptr<Sprite> root = std::make_shared<Sprite>();

  std::uint32_t pixel(int x, int y) {
    SDL_RenderFlush(target->renderer());
    const SDL_Surface* s = target->surface();
    return static_cast<const std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
  }
  std::shared_ptr<Graphic> add(std::shared_ptr<const Art> art, double x, double y) {
    auto g = std::make_shared<Graphic>(std::move(art));
    g->set_position(x, y);
    root->add_child(g);
    return g;
  }
};

TEST_F(CanvasTest, ArtIsRasterisedOncePerScaleBucketAndSharedByItsInstances) {
  auto art = test::svg_rect(20, 20, "#0000ff");
  auto a = add(art, 0, 0);
  auto b = add(art, 50, 0);
  canvas.draw(*root);
  canvas.draw(*root);
  EXPECT_EQ(canvas.stats().rasterisations, 1);

  // 1.05 and 1.15 fall in the same bucket; 3 does not, and the first bucket stays cached.
  ASSERT_EQ(TextureCache::scale_bucket(1.05), TextureCache::scale_bucket(1.15));
  ASSERT_NE(TextureCache::scale_bucket(1.15), TextureCache::scale_bucket(3));
  a->set_scale_x(1.05), a->set_scale_y(1.05);
  canvas.draw(*root);
  a->set_scale_x(1.15), a->set_scale_y(1.15);
  canvas.draw(*root);
  EXPECT_EQ(canvas.stats().rasterisations, 2);
  a->set_scale_x(3), a->set_scale_y(3);
  canvas.draw(*root);
  canvas.draw(*root);
  EXPECT_EQ(canvas.stats().rasterisations, 3);
  EXPECT_EQ(canvas.stats().art_textures, 3);
}

TEST_F(CanvasTest, PlainArtIsAFilledRectangleHoweverFarItIsStretched) {
  // A dimming cover: one translucent colour over its whole view box, stretched over the screen.
  const auto cover = SvgArt::parse(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10' preserveAspectRatio='none'>"
      "<rect width='10' height='10' fill='#0000ff' fill-opacity='0.5'/></svg>",
      {}, nullptr);
  ASSERT_TRUE(cover);
  ASSERT_EQ(cover->plain_colour(), std::optional<std::uint32_t>(0x800000FFu));
  auto g = add(cover, 0, 0);
  g->set_scale_x(60), g->set_scale_y(30);  // a texture would take 1.4 MB
  canvas.draw(*root);
  EXPECT_EQ(canvas.stats().rasterisations, 0);
  EXPECT_EQ(canvas.stats().texture_bytes, 0u);
  for (const auto [x, y] : {std::pair{0, 0}, {199, 99}, {100, 50}}) {
    const std::uint32_t p = pixel(x, y);  // blue half over the white background
    EXPECT_NEAR(int(p >> 16 & 0xFF), 127, 2) << x << "," << y;
    EXPECT_NEAR(int(p & 0xFF), 255, 1) << x << "," << y;
  }
  // Art of two colours, or that leaves part of its view box empty, is rasterised as before.
  const auto halves = SvgArt::parse(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='5' height='10' fill='#ff0000'/>"
      "<rect x='5' width='5' height='10' fill='#00ff00'/></svg>",
      {}, nullptr);
  EXPECT_FALSE(halves->plain_colour());
  const auto partial = SvgArt::parse(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='5' height='10' fill='#ff0000'/></svg>",
      {}, nullptr);
  EXPECT_FALSE(partial->plain_colour());
  auto h = add(halves, 0, 0);
  h->set_scale_x(60), h->set_scale_y(60);
  canvas.draw(*root);
  EXPECT_EQ(canvas.stats().rasterisations, 1);
  // Small plain art keeps its texture, as cheap to make as to fill.
  add(test::svg_rect(10, 10, "#ff0000"), 0, 0);
  canvas.draw(*root);
  EXPECT_EQ(canvas.stats().rasterisations, 2);
}

TEST_F(CanvasTest, ArtIsRasterisedOnlyWhereItDrawsAndPlacedWhereItDraws) {
  // A 10x10 red square at (60, 30) of a 100x50 view box, shown at twice its size.
  const auto art = SvgArt::parse(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 50'>"
      "<rect x='60' y='30' width='10' height='10' fill='#ff0000'/></svg>",
      {}, nullptr);
  ASSERT_TRUE(art);
  const RgbaImage ink = art->rasterise_ink(2);
  EXPECT_EQ(ink.left, 119);  // one pixel of margin round the 20x20 square at (120, 60)
  EXPECT_EQ(ink.top, 59);
  EXPECT_EQ(ink.width, 22);
  EXPECT_EQ(ink.height, 22);
  // The same pixels as the whole view box's rasterisation, cut.
  const RgbaImage whole = art->rasterise(2);
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x) ASSERT_EQ(ink.at(x, y), whole.at(ink.left + x, ink.top + y));

  auto g = add(art, 0, 0);
  g->set_scale_x(2), g->set_scale_y(2);
  canvas.draw(*root);
  EXPECT_EQ(pixel(125, 65), 0xFF0000u);
  EXPECT_EQ(pixel(118, 65), 0xFFFFFFu);
  EXPECT_EQ(pixel(141, 65), 0xFFFFFFu);
  EXPECT_EQ(canvas.stats().texture_bytes, 22u * 22 * 4);
  EXPECT_NEAR(canvas.stats().screens, 22.0 * 22 / (200 * 100), 1e-9);
  EXPECT_EQ(canvas.stats().quads, 1);
}

TEST_F(CanvasTest, TexturesFollowTheirArtAndStayWhileItLives) {
  std::weak_ptr<const Art> watch;
  auto kept = test::svg_rect(20, 20, "#00ff00");
  auto shown_then_hidden = add(kept, 50, 0);
  {
    auto art = test::svg_rect(20, 20, "#0000ff");
    watch = art;
    auto g = add(art, 0, 0);
    canvas.draw(*root);
    root->remove_child(g.get());
  }
  EXPECT_TRUE(watch.expired());        // the cache never holds art alive
  canvas.textures().release_unused();  // as when a scene file is let go: at once, no frame needed
  EXPECT_EQ(canvas.stats().art_textures, 1);
  EXPECT_EQ(canvas.stats().texture_bytes, 20u * 20 * 4);

  // Art that lives on keeps its texture however many frames it is not drawn.
  root->remove_child(shown_then_hidden.get());
  for (int i = 0; i < 500; ++i) canvas.draw(*root);
  add(kept, 50, 0);
  canvas.draw(*root);
  EXPECT_EQ(canvas.stats().rasterisations, 2);
}

TEST_F(CanvasTest, ARasterisationMadeElsewhereIsUsedAsIfMadeHere) {
  auto art = test::svg_rect(20, 20, "#ff0000");
  const double scale = TextureCache::raster_scale(*art, 1);
  canvas.textures().adopt(std::weak_ptr<const Art>(), {});  // nothing happens for art that is gone
  ArtRaster raster;
  std::thread([&] { raster = TextureCache::rasterise(*art, scale); }).join();  // made on a loading thread
  canvas.textures().adopt(art, std::move(raster));
  EXPECT_TRUE(canvas.textures().has_texture(*art, scale));
  add(art, 10, 10);
  canvas.draw(*root);
  EXPECT_EQ(canvas.stats().rasterisations, 0);
  EXPECT_EQ(canvas.stats().adopted, 1);
  EXPECT_EQ(pixel(20, 20), 0xFF0000u);
}

// Past the frame's rasterising budget (none here), art waits for its texture
// from elsewhere: asked for once, drawn meanwhile from a scale held if any.
TEST_F(CanvasTest, ArtPastTheFramesBudgetIsAskedForOnceAndShowsWhenItComes) {
  std::vector<std::pair<std::shared_ptr<const Art>, double>> asked;
  canvas.textures().rasterise_later_past(
      0, [&](const std::shared_ptr<const Art>& a, double s) { asked.emplace_back(a, s); });
  auto red = test::svg_rect(20, 20, "#ff0000");
  auto blue = test::svg_rect(20, 20, "#0000ff");
  add(red, 10, 10);
  auto grown = add(blue, 60, 10);
  canvas.draw(*root);
  canvas.draw(*root);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(canvas.stats().rasterisations, 0);
  EXPECT_EQ(canvas.stats().deferred, 2);
  EXPECT_EQ(pixel(20, 20), 0xFFFFFFu);  // not drawn yet
  for (const auto& [art, scale] : asked)
    canvas.textures().adopt(art, TextureCache::rasterise(static_cast<const SvgArt&>(*art), scale));
  canvas.draw(*root);
  EXPECT_EQ(pixel(20, 20), 0xFF0000u);
  EXPECT_EQ(pixel(70, 20), 0x0000FFu);

  // Shown twice as large, the blue square is asked for anew and drawn from the texture it has.
  grown->set_scale_x(2), grown->set_scale_y(2);
  canvas.draw(*root);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked.back().first, blue);
  EXPECT_EQ(pixel(90, 40), 0x0000FFu);
  EXPECT_EQ(canvas.stats().rasterisations, 0);
}

TEST_F(CanvasTest, DrawsTransformOpacityAndMaskClipping) {
  auto g = add(test::svg_rect(20, 20, "#ff0000"), 10, 10);
  add(std::make_shared<SolidArt>(Rect::from(0, 0, 20, 20), 0x0000FF), 100, 10)->set_alpha(0.5);
  auto rotated = add(test::svg_rect(40, 10, "#00ff00"), 160, 10);
  rotated->set_rotation(90);  // now covers x 150..160, y 10..50
  canvas.draw(*root);
  EXPECT_EQ(pixel(20, 20), 0xFF0000u);
  EXPECT_EQ(pixel(35, 20), 0xFFFFFFu);
  const std::uint32_t half_blue = pixel(110, 20);
  EXPECT_NEAR(int(half_blue >> 16), 127, 2);  // blue at half opacity over white
  EXPECT_EQ(half_blue & 0xFF, 0xFFu);
  EXPECT_EQ(pixel(155, 40), 0x00FF00u);
  EXPECT_EQ(pixel(165, 40), 0xFFFFFFu);

  auto mask = std::make_shared<Graphic>(std::make_shared<SolidArt>(Rect::from(0, 0, 10, 30), 0));
  mask->set_position(10, 0);
  root->add_child(mask);
  g->set_mask(mask);
  canvas.draw(*root);
  EXPECT_EQ(pixel(15, 20), 0xFF0000u);
  EXPECT_EQ(pixel(25, 20), 0xFFFFFFu);  // outside the mask
  EXPECT_EQ(pixel(15, 5), 0xFFFFFFu);   // the mask itself is not drawn
}

TEST_F(CanvasTest, TextIsRenderedOncePerChangeAndFillsTheBoxItMeasures) {
  const auto font = TtfFont::open("Font1", LULLABO_ASSET_DIR "/fonts/Font1.ttf");
  ASSERT_TRUE(font);
  auto field = std::make_shared<TextField>(TextFormat{font, 20, true, 0x000000});
  field->set_text("Baa baa");
  auto box = std::make_shared<Sprite>();
  box->add_child(field);
  box->set_scale_x(2), box->set_scale_y(2);
  root->add_child(box);
  canvas.draw(*root);
  canvas.draw(*root);
  EXPECT_EQ(canvas.stats().text_renders, 1);
  field->set_text("Moo");
  canvas.draw(*root);
  EXPECT_EQ(canvas.stats().text_renders, 2);

  // Ink lies inside the measured box, scaled by the container, and reaches close to its edges.
  const Rect b = field->bounds_in(nullptr);
  int left = 1000, right = -1;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 100; ++y)
      if (pixel(x, y) != 0xFFFFFF) left = std::min(left, x), right = std::max(right, x);
  ASSERT_GE(right, 0);
  EXPECT_GE(left, b.x - 1);
  EXPECT_LE(right, b.right() + 1);
  EXPECT_LT(b.right() - right, 0.15 * b.width);
}

TEST_F(CanvasTest, AnOutlineRimsTheGlyphsWhereTheyStandAndLeavesTheBoxAlone) {
  const auto font = TtfFont::open("Font1", LULLABO_ASSET_DIR "/fonts/Font1.ttf");
  ASSERT_TRUE(font);
  auto field = std::make_shared<TextField>(TextFormat{font, 40, true, 0x000000});
  field->set_text("lull");
  field->set_position(40, 20);
  root->add_child(field);
  // The horizontal extent of the pixels for which `is` holds.
  const auto extent = [this](auto is) {
    std::pair<int, int> e{1000, -1};
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 100; ++y)
        if (is(pixel(x, y))) e = {std::min(e.first, x), std::max(e.second, x)};
    return e;
  };
  const auto black = [](std::uint32_t p) { return p == 0x000000u; };
  canvas.draw(*root);
  const auto plain = extent(black);
  const Rect plain_box = field->bounds_in(nullptr);

  TextFormat rimmed = field->format();
  rimmed.outline = 0.1;
  rimmed.outline_color = 0xFF0000;
  field->set_format(rimmed);
  canvas.draw(*root);
  const auto glyphs = extent(black);
  const auto rim = extent([](std::uint32_t p) { return p == 0xFF0000u; });
  EXPECT_NEAR(glyphs.first, plain.first, 1);
  EXPECT_NEAR(glyphs.second, plain.second, 1);
  ASSERT_GE(rim.second, 0) << "no rim drawn";
  EXPECT_LT(rim.first, glyphs.first);  // the rim stands outside the glyphs, on both sides
  EXPECT_GT(rim.second, glyphs.second);
  EXPECT_EQ(field->bounds_in(nullptr).width, plain_box.width);
}

TEST(Fonts, AMissingOrMalformedFontFileGivesOneLineNamingIt) {
  test::ScratchDir dir;
  const std::string bad = dir.write("bad.ttf", "not a font at all");
  const std::string missing = dir.file("none.ttf");
  DebugCapture lines;
  EXPECT_EQ(TtfFont::open("Font1", bad), nullptr);
  EXPECT_EQ(TtfFont::open("Font1", missing), nullptr);
  ASSERT_EQ(lines.lines().size(), 2u);
  EXPECT_TRUE(lines.lines()[0].starts_with("Font not loaded: " + bad + ": ")) << lines.lines()[0];
  EXPECT_TRUE(lines.lines()[1].starts_with("Font not loaded: " + missing + ": ")) << lines.lines()[1];
}

}  // namespace
}  // namespace lullabo
