// The browser's canvas: the display tree's walk becomes a list of commands
// (art at a raster scale under a transform, text, clips, masks) that the page
// draws on its 2D canvas in one call a frame. Art is rasterised by the page
// from the decoded SVG at the scale buckets the desktop uses; text is drawn
// in the app's font, kept by the page from one change of the field to the next.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/canvas.h"

namespace lullabo {

class WebCanvas final : public Canvas {
 public:
  // Art is rasterised at the next power of 2^(1/kBucketsPerOctave) above the
  // scale it is shown at; art larger than kFineBucketPixels at that scale
  // gets finer buckets; no side beyond kMaxRasterSide. As on the desktop.
  static constexpr int kBucketsPerOctave = 4;
  static constexpr int kFineBucketsPerOctave = 16;
  static constexpr double kFineBucketPixels = double(1 << 20) / 4;
  static constexpr double kMaxRasterSide = 4096;
  static constexpr double kMinRasterScale = 1.0 / 64;

  // Draws the whole tree: the page clears its canvas and runs the frame's commands.
  void draw(const DisplayObject& root);

  void draw_art(const std::shared_ptr<const Art>& art, const Matrix& to_screen, double alpha) override;
  void draw_text(const TextField& text, const Matrix& to_screen, double alpha) override;
  void set_clip(const std::optional<Rect>& screen_rect) override;
  void begin_mask(const std::vector<MaskPiece>& pieces, const Rect& area) override;
  void end_mask() override;

  static double raster_scale(const Art& art, const Matrix& to_screen);

 private:
  // False for art the page cannot draw (none but SVG and solid rectangles).
  bool put_art(const Art& art, const Matrix& m);
  void put_matrix(const Matrix& m);
  int text_id(const TextField& text);
  void release_gone_texts();

  std::vector<double> commands_;
  struct TextEntry {
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t revision = 0;
    int id = 0;
  };
  std::map<const TextField*, TextEntry> texts_;
  int next_text_id_ = 1;
};

}  // namespace lullabo
