// The canvas of both backends: draws the display tree through an SDL
// renderer (a window's GPU renderer, or the software renderer of an offscreen
// surface). Each SVG art is rasterised once per scale bucket, cut to where it
// draws (its ink box), and kept as a texture; each text field is rendered once
// per change. Objects are drawn as textured quads with their full affine
// transform and opacity, filtered.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"

namespace lullabo {

class SdlCanvas final : public Canvas {
 public:
  // Art is rasterised at the next power of 2^(1/kBucketsPerOctave) above the
  // scale it is shown at, so a scaling animation re-rasterises only now and then.
  static constexpr int kBucketsPerOctave = 4;
  // Textures not drawn for this many frames are let go (and their art with them).
  static constexpr int kKeepUnusedFrames = 120;
  // The longest texture side; larger art is rasterised at a lower scale and stretched.
  static constexpr int kMaxTextureSide = 4096;
  static constexpr std::uint32_t kBackground = 0xFFFFFF;

  explicit SdlCanvas(SDL_Renderer* renderer);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Clears the target and draws the tree (without presenting it).
  void draw(const DisplayObject& root);

  void draw_art(const Art& art, const Matrix& to_screen, double alpha) override;
  void draw_text(const TextField& text, const Matrix& to_screen, double alpha) override;
  void set_clip(const std::optional<Rect>& screen_rect) override;

  // The scale at which art shown at `scale` is rasterised.
  static double scale_bucket(double scale);

  struct Stats {
    int rasterisations = 0;  // SVG rasterisations so far
    int text_renders = 0;    // text lines rendered so far
    int art_textures = 0;    // textures held now
    std::size_t texture_bytes = 0;  // pixels of every texture held now, art and text
    int quads = 0;          // quads of the last frame drawn
    double screens = 0;     // their area on the screen (clipped to it) over the screen's area
  };
  Stats stats() const;

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    double scale = 1;  // pixels per unit of the art's own coordinates
    int width = 0, height = 0;
    Point origin;  // where the texture's top-left corner lies, in the art's own coordinates
  };
  struct ArtEntry {
    std::shared_ptr<const Art> pin;  // keeps the address from being reused while cached
    std::vector<std::pair<double, Texture>> buckets;
    std::uint64_t used = 0;
  };
  struct TextEntry {
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t revision = 0;
    int point_size = 0;
    Texture texture;
    std::uint64_t used = 0;
    // The glyphs' own size within the texture, which an outline makes larger.
    int glyphs_width = 0, glyphs_height = 0;
  };

  void pin_art(const DisplayObject& o);
  void sweep();
  const Texture* art_texture(const Art& art, double scale);
  void quad(SDL_Texture* texture, const Rect& local, const Matrix& to_screen, SDL_Color color);
  void destroy(Texture& t);
  Texture make_texture(SDL_Texture* texture, double scale, int width, int height);

  SDL_Renderer* renderer_;
  std::uint64_t frame_ = 0;
  std::unordered_map<const Art*, std::shared_ptr<const Art>> pins_;
  std::unordered_map<const Art*, ArtEntry> art_;
  std::unordered_map<const TextField*, TextEntry> text_;
  Stats stats_;
  Rect viewport_;               // the screen, in the renderer's logical pixels
  std::optional<Rect> clip_;    // the clip rectangle in force
  double covered_ = 0;          // pixels covered by this frame's quads so far
};

// Draws premultiplied ARGB32 pixels (as cairo makes them) into a texture with
// straight alpha and linear filtering; transparent pixels take the colour of
// their drawn neighbours so that filtering leaves no dark fringe.
SDL_Texture* texture_from_premultiplied(SDL_Renderer* renderer, int width, int height, int stride,
                                        const std::uint8_t* pixels);

}  // namespace lullabo
