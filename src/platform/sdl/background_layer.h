// One texture for a frame's still background. Quads drawn alike in two
// frames running, with nothing below them that changed and overlaps them, can
// be drawn once into a screen-sized layer and that layer drawn in their stead,
// opaque and pixel for pixel: the sky and the hills behind the characters cost
// one unblended quad. The layer is made again when what it holds changes and
// stays so for a frame; while it would hold little it is not used. Quads drawn
// through a shaped mask stay out of it, and so does what overlaps them above.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sdl/occlusion.h"

namespace lullabo {

// Which quads may move into the layer: `unchanged[i]` says whether quad i was
// drawn alike in the frames before (kSettledFrames of them); a quad moves if it is unchanged, not
// drawn through a shaped mask, and none of the quads below it that stay
// overlaps it on the screen.
std::vector<bool> background_quads(const std::vector<FrameQuad>& quads, const std::vector<bool>& unchanged,
                                   const Rect& screen);

class BackgroundLayer {
 public:
  // The layer is used only when what it holds covers at least this many screens.
  static constexpr double kMinScreens = 1.5;
  // A quad joins the layer once it has been drawn alike this many frames
  // running: art that moves in small steps with still frames between (a
  // breathing character) stays out, rather than making the layer again at
  // every step.
  static constexpr int kSettledFrames = 8;

  explicit BackgroundLayer(Painter& painter) : painter_(painter) {}
  ~BackgroundLayer();
  BackgroundLayer(const BackgroundLayer&) = delete;
  BackgroundLayer& operator=(const BackgroundLayer&) = delete;

  // Replaces in `quads` those the layer holds by the layer. `draw` draws one
  // quad (into the layer, when it is made again); `clear` is the colour under
  // all. True when the layer is used: it covers the screen, opaque.
  bool take(std::vector<FrameQuad>& quads, const Rect& screen, SDL_Color clear,
            const std::function<void(const FrameQuad&)>& draw);

  struct Key {
    std::uint64_t texture_id;
    double m[6];
    std::uint32_t color;
    bool clipped;
    double clip[4];
    bool operator==(const Key&) const = default;
  };

 private:
  Painter& painter_;
  PaintTexture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::shared_ptr<const TileGrid> opaque_;
  std::vector<Key> previous_frame_;  // every quad of the last frame
  std::vector<int> previous_ages_;   // for how many frames before that each was drawn alike
  std::vector<Key> candidate_;       // what the layer would have held last frame
  std::vector<Key> held_;            // what the layer holds
};

}  // namespace lullabo
