// Painting on the CPU with pixman: premultiplied ARGB32 images, quads drawn
// as images under an affine map with bilinear filtering, a plain screen-sized
// pixel buffer as the screen. Pixman's scaled blits take a few nanoseconds a
// pixel, several times less than a driver's software rasteriser spends, and
// leave the GL driver and its compiler out of the process.
#pragma once

#include <pixman.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/sdl/painter.h"

namespace lullabo {

class CpuPainter final : public Painter {
 public:
  CpuPainter();
  ~CpuPainter() override;
  CpuPainter(const CpuPainter&) = delete;
  CpuPainter& operator=(const CpuPainter&) = delete;

  // The screen: `pixels` of xRGB32 (`pitch` bytes a row), held by the caller
  // until the next call. What they held is kept.
  void set_screen(std::uint32_t* pixels, int width, int height, int pitch);

  Capabilities capabilities() const override { return {true, true, true}; }
  Size screen() const override { return {width_, height_}; }
  Size output() const override { return {width_, height_}; }
  PaintTexture* texture(int width, int height, const std::uint32_t* pixels) override;
  bool takes_premultiplied() const override { return true; }
  PaintTexture* texture(int width, int height, std::vector<std::uint32_t>&& pixels, bool premultiplied) override;
  PaintTexture* texture(SDL_Surface* surface) override;
  PaintTexture* layer(int width, int height) override;
  void destroy(PaintTexture* t) override;
  void set_blend(PaintTexture* t, Blend blend) override;
  void set_filtered(PaintTexture* t, bool linear) override;
  bool set_target(PaintTexture* layer) override;
  PaintTexture* target() const override { return target_; }
  void set_clip(const SDL_Rect* r) override;
  void clear(SDL_Color color) override;
  void fill(const SDL_Rect& r, SDL_Color color) override;
  void draw(PaintTexture* texture, int width, int height, const std::vector<TexelRect>& parts,
            const Matrix& texel_to_target, SDL_Color color) override;
  void copy(PaintTexture* texture, const SDL_Rect& from, const SDL_Rect& to) override;
  void read(const SDL_Rect& r, std::uint32_t* pixels) override;
  void update(PaintTexture* t, const SDL_Rect& r, const std::uint32_t* pixels) override;

  // Turned art drawn again and again at nearly the same turn (a nodding face)
  // is resampled once per pose step and then blitted upright: a pose is the
  // texture turned and scaled as drawn, its angle rounded to the step at which
  // its farthest corner moves kPoseStepPixels, drawn at the whole pixel
  // nearest its place. A pose is made the second time its step is asked for,
  // so art that turns once or quickly is drawn turned as before, and only for
  // a draw that shows most of it. Off unless
  // set (shots draw every turn exactly).
  static constexpr double kPoseStepPixels = 1;
  static constexpr std::size_t kPoseBytes = std::size_t(48) << 20;
  // A pose is made only for a draw that shows at least this share of it.
  static constexpr double kPoseShownShare = 0.5;
  void keep_turned_poses(bool on);
  // Makes the pose that drawing `texture` by `texel_to_target` would use,
  // now rather than at its second draw (a screen made ready before it shows);
  // false when it needs none or has one.
  bool make_pose(PaintTexture* texture, int width, int height, const Matrix& texel_to_target,
                 bool make = true) override;
  // Textures of at least this many bytes are freed on a thread of their own:
  // giving a scene's pages back to the system takes milliseconds that the
  // frame after it need not wait for.
  static constexpr std::size_t kFreeAsideBytes = std::size_t(256) << 10;
  struct PoseStats {
    int made = 0, drawn = 0;
    std::size_t bytes = 0;
  };
  const PoseStats& pose_stats() const { return pose_stats_; }

 private:
  struct Pose;
  struct PoseKey {
    const PaintTexture* texture;
    int width, height;
    long scale_step, angle_step;
    auto operator<=>(const PoseKey&) const = default;
  };
  // The key of the pose of `texture` drawn by `m`, with the turn and scale
  // that pose stands for (`turned`); nullopt: such a draw takes no pose.
  std::optional<PoseKey> pose_key(PaintTexture* texture, int width, int height, const Matrix& m, Matrix& turned) const;
  // Whether that pose is worth making for a draw that covers `drawn_area` pixels.
  bool pose_fits(const PoseKey& key, const Matrix& turned, double drawn_area) const;
  const Pose* make_pose(PaintTexture* texture, const PoseKey& key, const Matrix& turned);
  // The pose of `texture` drawn by `m`, made if asked for before; nullptr: draw it turned.
  // `drawn_area`: the pixels the draw covers (clipped, hidden parts left out).
  const Pose* pose(PaintTexture* texture, int width, int height, const Matrix& m, double drawn_area);
  void forget_poses(PaintTexture* texture);
  pixman_image_t* target_image() const;
  // The clip in force, within the target.
  pixman_box32_t clip_box() const;
  // Composites `texture` through `texel_to_target` where `region` (target pixels) says.
  void composite(PaintTexture* texture, const Matrix& texel_to_target, pixman_region32_t* region, SDL_Color color);
  // Hands a large texture to `freer_`.
  void free_aside(PaintTexture* t);

  pixman_image_t* screen_ = nullptr;
  int width_ = 0, height_ = 0;
  PaintTexture* target_ = nullptr;
  std::optional<SDL_Rect> clip_;
  bool keep_poses_ = false;
  std::map<PoseKey, std::unique_ptr<Pose>> poses_;
  std::map<PoseKey, int> pose_asks_;  // steps asked for that have no pose yet
  std::uint64_t pose_clock_ = 0;
  PoseStats pose_stats_;
  // Large textures waiting to be freed, and the thread that frees them (started with the first).
  std::mutex dying_mutex_;
  std::condition_variable dying_cv_;
  std::vector<PaintTexture*> dying_;
  bool closing_ = false;
  std::thread freer_;
};

}  // namespace lullabo
