// The canvas's textures on their own: scale buckets, the byte budget, art
// that waits for its rasterisation from elsewhere.
#include "platform/sdl/texture_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "backend_fixtures.h"
#include "platform/content/svg_art.h"
#include "platform/sdl/cpu_painter.h"

namespace lullabo {
namespace {

constexpr std::size_t kOne = 20 * 20 * 4;  // the bytes of one 20 x 20 art at scale 1

TEST(ScaleBucket, NeverRasterisesBelowTheShownScaleAndStaysWithinAQuarterOctave) {
  for (double s : {0.1, 0.37, 0.5, 0.99, 1.0, 1.01, 2.2, 7.0}) {
    const double b = TextureCache::scale_bucket(s);
    EXPECT_GE(b, s * (1 - 1e-9));
    EXPECT_LT(b, s * std::exp2(1.0 / TextureCache::kBucketsPerOctave) * (1 + 1e-9));
  }
}

// Art that would take more than a megabyte is rasterised at finer buckets,
// so a background is never made much larger than it is shown; small art keeps
// the coarse ones, so its scaling animations re-rasterise seldom.
TEST(ScaleBucket, LargeArtGetsFinerBuckets) {
  struct Case {
    double side, scale;
    int buckets;
  };
  for (const Case& c :
       {Case{20, 1.05, TextureCache::kBucketsPerOctave}, Case{400, 0.5, TextureCache::kBucketsPerOctave},
        Case{1200, 1.05, TextureCache::kFineBucketsPerOctave}, Case{1200, 2.1, TextureCache::kFineBucketsPerOctave}}) {
    const auto art = test::svg_rect(c.side, c.side * 2 / 3, "#ff0000");
    const double b = TextureCache::raster_scale(*art, c.scale);
    EXPECT_DOUBLE_EQ(b, TextureCache::scale_bucket(c.scale, c.buckets)) << c.side << " at " << c.scale;
    EXPECT_GE(b, c.scale);
  }
}

class TextureCacheTest : public ::testing::Test {
 protected:
  CpuPainter painter;
  std::vector<std::shared_ptr<const Art>> arts = {test::svg_rect(20, 20, "#ff0000"), test::svg_rect(20, 20, "#00ff00"),
                                                  test::svg_rect(20, 20, "#0000ff")};
  bool held(const TextureCache& cache, int i) const { return cache.has_texture(*arts[size_t(i)], 1); }
  // One frame that draws the arts `shown`.
  void frame(TextureCache& cache, const std::vector<int>& shown) {
    cache.begin_frame();
    for (int i : shown) ASSERT_NE(cache.art_texture(arts[size_t(i)], 1), nullptr);
    cache.evict_to_budget();
  }
};

TEST_F(TextureCacheTest, PastItsBudgetTheTexturesDrawnLeastRecentlyGoButNeverOneOfThisFrame) {
  TextureCache cache(painter, 2 * kOne);
  frame(cache, {0});
  frame(cache, {1});
  frame(cache, {2});  // over the budget: 0 was drawn least recently
  EXPECT_FALSE(held(cache, 0));
  EXPECT_TRUE(held(cache, 1) && held(cache, 2));
  EXPECT_EQ(cache.stats().texture_bytes, 2 * kOne);
  frame(cache, {0, 1, 2});  // all three in one frame: the budget waits
  EXPECT_EQ(cache.stats().art_textures, 3);
  EXPECT_EQ(cache.stats().rasterisations, 4);
  frame(cache, {2});
  EXPECT_EQ(cache.stats().art_textures, 2);
}

TEST_F(TextureCacheTest, ArtGoneTakesItsTexturesWithIt) {
  TextureCache cache(painter);
  {
    auto gone = test::svg_rect(20, 20, "#123456");
    cache.begin_frame();
    ASSERT_NE(cache.art_texture(gone, 1), nullptr);
    ASSERT_NE(cache.art_texture(arts[0], 1), nullptr);
  }
  cache.release_unused();
  EXPECT_EQ(cache.stats().art_textures, 1);
  EXPECT_EQ(cache.stats().texture_bytes, kOne);
}

// Past the frame's rasterising budget (none here) art is asked for once,
// left out while nothing stands in, and drawn from what comes back.
TEST_F(TextureCacheTest, ArtPastTheFramesBudgetIsAskedForOnceAndTakenWhenItComes) {
  TextureCache cache(painter);
  std::vector<double> asked;
  cache.rasterise_later_past(0, [&](const std::shared_ptr<const Art>&, double scale) { asked.push_back(scale); });
  cache.begin_frame();
  EXPECT_EQ(cache.art_texture(arts[0], 1), nullptr);
  EXPECT_EQ(cache.art_texture(arts[0], 1), nullptr);
  ASSERT_EQ(asked.size(), 1u);
  cache.adopt(arts[0], TextureCache::rasterise(static_cast<const SvgArt&>(*arts[0]), asked[0], true));
  cache.begin_frame();
  const TextureCache::Texture* t = cache.art_texture(arts[0], 1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width, 20);
  EXPECT_EQ(cache.stats().rasterisations, 0);
  EXPECT_EQ(cache.stats().adopted, 1);
  EXPECT_EQ(cache.stats().deferred, 1);
  // Twice the scale: asked for anew, and the texture held stands in meanwhile.
  EXPECT_EQ(cache.art_texture(arts[0], 2), t);
  EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
}  // namespace lullabo
