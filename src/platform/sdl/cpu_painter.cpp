/*
 * Draws textures and plain quads in software with pixman, onto the caller's screen pixels or into
 * a layer. Pixels are premultiplied as they come in, so blending needs no further conversion.
 * draw() turns a quad's parts into boxes of target pixels cut to the clip, then fills them, blits
 * a kept turned picture (a pose), or goes through composite(), which copy() uses too. Poses are
 * keyed by texture address and rounded turn and scale, are made when asked for a second time or
 * ahead through make_pose(), and go when their texture is destroyed or their memory runs over.
 * Large textures are freed on a thread of their own, which the destructor joins.
 */
#include "platform/sdl/cpu_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace lullabo {
namespace {

// A pixman image laid over the pixels of its own vector. The image only points at them, so the
// vector must not grow or be replaced while the image lives, and the object can't be copied.
struct CpuTexture final : PaintTexture {
  CpuTexture(int w, int h) : CpuTexture(w, h, std::vector<std::uint32_t>(std::size_t(w) * h)) {}
  CpuTexture(int w, int h, std::vector<std::uint32_t>&& premultiplied)
      : width(w), height(h), pixels(std::move(premultiplied)) {
    image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, pixels.data(), w * 4);
  }
  // The image goes first; the vector it points into is freed after this body has run.
  ~CpuTexture() override { pixman_image_unref(image); }
  CpuTexture(const CpuTexture&) = delete;
  CpuTexture& operator=(const CpuTexture&) = delete;

  int width, height;
  std::vector<std::uint32_t> pixels;  // premultiplied
  pixman_image_t* image;
  Painter::Blend blend = Painter::Blend::kOver;
  bool linear = true;
};

CpuTexture* cpu(PaintTexture* t) { return static_cast<CpuTexture*>(t); }

// Rounds to the nearest value, and no channel ends above its alpha: 0x80FF0000 has alpha 128, its
// red becomes (255 * 128 + 127) / 255 = 128, and the result is 0x80800000.
std::uint32_t premultiplied_pixel(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 255) return p;
  const auto times_a = [a](std::uint32_t v) { return (v * a + 127) / 255; };
  return a << 24 | times_a((p >> 16) & 0xFF) << 16 | times_a((p >> 8) & 0xFF) << 8 | times_a(p & 0xFF);
}

// Strides are counted in pixels, not bytes, so a part of a wider image can be read or written.
void premultiply_rows(const std::uint32_t* from, int from_stride, std::uint32_t* to, int to_stride, int w, int h) {
  for (int y = 0; y < h; ++y)
    std::transform(from + std::size_t(y) * from_stride, from + std::size_t(y) * from_stride + w,
                   to + std::size_t(y) * to_stride, premultiplied_pixel);
}

// Pixman's colours are premultiplied, sixteen bits a channel.
pixman_color_t pixman_color(SDL_Color c) {
  // Multiplied by alpha in eight bits first, as textures are, so that a fill and a texture of the
  // same colour match; then times 257, which takes 255 to 65535 exactly.
  const auto times_a = [a = c.a](Uint8 v) { return std::uint16_t((v * a + 127) / 255 * 257); };
  return {times_a(c.r), times_a(c.g), times_a(c.b), std::uint16_t(c.a * 257)};
}

pixman_op_t op_of(Painter::Blend b) {
  switch (b) {
    case Painter::Blend::kReplace: return PIXMAN_OP_SRC;
    // The target is multiplied by the texture's alpha and takes nothing of its colour: this is how
    // a mask cuts a layer. Both kinds of "over" come to the same operator, as the pixels held are
    // premultiplied either way.
    case Painter::Blend::kTimesSourceAlpha: return PIXMAN_OP_IN_REVERSE;
    case Painter::Blend::kOver:
    case Painter::Blend::kPremultipliedOver: break;
  }
  return PIXMAN_OP_OVER;
}

// Boxes that don't meet give one with its ends crossed, not a zero box, so callers test the result
// with empty() before using its size.
pixman_box32_t intersect(pixman_box32_t a, pixman_box32_t b) {
  return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

bool empty(const pixman_box32_t& b) { return b.x1 >= b.x2 || b.y1 >= b.y2; }

// The pixels whose centres lie in [lo, hi): what a GPU's rasteriser draws.
int first_centre(double lo) { return int(std::ceil(lo - 0.5)); }

// Integer translation: drawn as a plain blit.
bool is_integer_translation(const Matrix& m) {
  return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::round(m.tx) && m.ty == std::round(m.ty);
}

// Frees the region on every way out of a function. It starts empty, holding no memory, so it can
// be initialised again with boxes.
struct Region {
  Region() { pixman_region32_init(&r); }
  ~Region() { pixman_region32_fini(&r); }
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;
  pixman_region32_t r;
};

}  // namespace

// A texture already turned and scaled, its place left out, so that it can be drawn upright
// wherever the art moves.
struct CpuPainter::Pose {
  std::vector<std::uint32_t> pixels;  // premultiplied
  pixman_image_t* image = nullptr;
  int x0 = 0, y0 = 0;  // where its top-left pixel lies from the texture's origin, turned
  // The value of pose_clock_ when it was made or last drawn; the lowest is let go first.
  std::uint64_t used = 0;
  std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }
  Pose() = default;
  Pose(const Pose&) = delete;
  Pose& operator=(const Pose&) = delete;
  ~Pose() {
    if (image) pixman_image_unref(image);
  }
};

void CpuPainter::keep_turned_poses(bool on) {
  keep_poses_ = on;
  if (!on) {
    poses_.clear();
    pose_asks_.clear();
    pose_stats_.bytes = 0;
  }
}

// Must run before the texture's memory is given back: a later texture may get the same address and
// would be drawn with the old one's poses. The walk relies on the map being ordered by texture
// first, and starts from a width of 0, below any real one.
void CpuPainter::forget_poses(PaintTexture* texture) {
  for (auto it = poses_.lower_bound({texture, 0, 0, 0, 0}); it != poses_.end() && it->first.texture == texture;) {
    pose_stats_.bytes -= it->second->bytes();
    it = poses_.erase(it);
  }
  std::erase_if(pose_asks_, [texture](const auto& a) { return a.first.texture == texture; });
}

// Rounds the turn and scale of `m` so that nearly equal ones share a pose, and gives the rounded
// matrix in `turned`. No key means the art is to be drawn directly.
std::optional<CpuPainter::PoseKey> CpuPainter::pose_key(PaintTexture* texture, int width, int height, const Matrix& m,
                                                        Matrix& turned) const {
  const double s = std::hypot(m.a, m.b);
  // Turned and scaled alike on both axes, unmirrored.
  const Painter::Blend blend = cpu(texture)->blend;
  if (blend != Painter::Blend::kOver && blend != Painter::Blend::kPremultipliedOver) return std::nullopt;
  // Without skew or mirroring a == d and b == -c; the tolerance grows with the scale. A mirrored
  // matrix has a == -d and fails here.
  if (!keep_poses_ || s <= 0 || std::abs(m.a - m.d) > 1e-9 * s || std::abs(m.b + m.c) > 1e-9 * s) return std::nullopt;
  if (m.b == 0 && m.c == 0) return std::nullopt;           // upright: a scaled blit already
  const double reach = s * std::hypot(width, height) / 2;  // the farthest corner from the middle, in pixels
  // The angle step shrinks as the art grows, so that its corners are never more than about half of
  // kPoseStepPixels off: a 300 by 400 texture at scale 1 reaches 250 pixels, so its step is
  // kPoseStepPixels / 250 radians.
  const double step = kPoseStepPixels / std::max(reach, 1.0);
  // Scale is rounded on a logarithmic grid of 4096 steps to a doubling, so the error is the same
  // share at each size: scale 1 is step 0, scale 2 is step 4096.
  const long scale_step = std::lround(std::log2(s) * 4096), angle_step = std::lround(std::atan2(m.b, m.a) / step);
  const double sq = std::exp2(double(scale_step) / 4096), angle = double(angle_step) * step;
  // The translation stays zero; draw() adds it, rounded to whole pixels.
  turned = {sq * std::cos(angle), sq * std::sin(angle), -sq * std::sin(angle), sq * std::cos(angle), 0, 0};
  return PoseKey{texture, width, height, scale_step, angle_step};
}

namespace {

// Where a pose lies from its texture's origin, turned: a pixel more all round for the filter's reach.
SDL_Rect pose_box(int width, int height, const Matrix& turned) {
  const Rect box = turned.apply(Rect::from(0, 0, width, height));
  // For a box from -3.2 to 10.4 across, this starts at -5 and ends at 12, 17 pixels wide.
  const int x0 = int(std::floor(box.x)) - 1, y0 = int(std::floor(box.y)) - 1;
  return {x0, y0, int(std::ceil(box.right())) + 1 - x0, int(std::ceil(box.bottom())) + 1 - y0};
}

}  // namespace

bool CpuPainter::pose_fits(const PoseKey& key, const Matrix& turned, double drawn_area) const {
  const SDL_Rect b = pose_box(key.width, key.height, turned);
  // One pose may take at most a quarter of the whole allowance, at four bytes a pixel, so a single
  // large one can't push out all the others.
  if (b.w <= 0 || b.h <= 0 || std::size_t(b.w) * b.h * 4 > kPoseBytes / 4) return false;
  // Art mostly hidden or cut off (under a cover, half off the screen) is
  // cheaper drawn turned where it shows than made whole.
  return drawn_area >= kPoseShownShare * b.w * b.h;
}

const CpuPainter::Pose* CpuPainter::make_pose(PaintTexture* texture, const PoseKey& key, const Matrix& turned) {
  const SDL_Rect b = pose_box(key.width, key.height, turned);
  auto p = std::make_unique<Pose>();
  p->x0 = b.x, p->y0 = b.y;
  const int w = b.w, h = b.h;
  p->pixels.assign(std::size_t(w) * h, 0);
  p->image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, p->pixels.data(), w * 4);
  // Pixman asks where each pose pixel comes from, so the matrix is inverted, after moving the
  // turned box's corner to the pose's (0, 0).
  const Matrix inv = (Matrix{1, 0, 0, 1, double(-p->x0), double(-p->y0)} * turned).inverse();
  pixman_f_transform_t f;
  pixman_f_transform_init_identity(&f);
  f.m[0][0] = inv.a, f.m[0][1] = inv.c, f.m[0][2] = inv.tx;
  f.m[1][0] = inv.b, f.m[1][1] = inv.d, f.m[1][2] = inv.ty;
  pixman_transform_t fixed;
  CpuTexture* t = cpu(texture);
  // Pixman's matrices are fixed point, so a very large or very small scale may not fit. Nothing
  // has been stored or counted yet, and the caller draws directly.
  if (!p->image || !pixman_transform_from_pixman_f_transform(&fixed, &f)) return nullptr;
  pixman_image_set_transform(t->image, &fixed);
  pixman_image_set_filter(t->image, t->linear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
  // Beyond the texture's edge pixman reads transparent pixels, so the pose's corners stay clear
  // and filtered edges fade out.
  pixman_image_composite32(PIXMAN_OP_SRC, t->image, nullptr, p->image, 0, 0, 0, 0, 0, 0, w, h);
  pixman_image_set_transform(t->image, nullptr);
  p->used = pose_clock_;
  pose_stats_.bytes += p->bytes();
  ++pose_stats_.made;
  const Pose* made = p.get();
  // Both callers have checked that the key is not held. Were it there, emplace would keep the old
  // pose and free this one, leaving `made` dangling.
  poses_.emplace(key, std::move(p));
  // Lets go of the poses longest unused until the rest fit. The new one has the latest clock, so
  // it comes up only when it is alone, and is kept for the caller to draw.
  while (pose_stats_.bytes > kPoseBytes) {
    auto oldest = std::ranges::min_element(poses_, {}, [](const auto& e) { return e.second->used; });
    if (oldest->second.get() == made) break;
    pose_stats_.bytes -= oldest->second->bytes();
    poses_.erase(oldest);
  }
  return made;
}

const CpuPainter::Pose* CpuPainter::pose(PaintTexture* texture, int width, int height, const Matrix& m,
                                         double drawn_area) {
  Matrix turned;
  const std::optional<PoseKey> key = pose_key(texture, width, height, m, turned);
  if (!key) return nullptr;
  ++pose_clock_;
  // A pose already made is used however little of it shows; the test of the shown share is only
  // for making one.
  if (auto it = poses_.find(*key); it != poses_.end()) {
    it->second->used = pose_clock_;
    ++pose_stats_.drawn;
    return it->second.get();
  }
  if (!pose_fits(*key, turned, drawn_area)) return nullptr;
  // Keeps the counts of angles seen once from piling up. Clearing them only puts off a pose by one
  // more ask.
  if (pose_asks_.size() > 4096) pose_asks_.clear();
  // The first ask is drawn directly, the second makes the pose: art that turns steadily and never
  // repeats an angle fills no memory.
  if (++pose_asks_[*key] < 2) return nullptr;
  pose_asks_.erase(*key);
  const Pose* made = make_pose(texture, *key, turned);
  if (made) ++pose_stats_.drawn;
  return made;
}

// Makes a pose ahead of its drawing, without waiting for a second ask. With `make` false it only
// tells whether there is one to make, and changes nothing.
bool CpuPainter::make_pose(PaintTexture* texture, int width, int height, const Matrix& m, bool make) {
  Matrix turned;
  const std::optional<PoseKey> key = pose_key(texture, width, height, m, turned);
  // An infinite drawn area passes the shown-share test, since nothing is drawn yet, while the size
  // limit still holds.
  if (!texture || !key || poses_.contains(*key) || !pose_fits(*key, turned, std::numeric_limits<double>::infinity()))
    return false;
  if (!make) return true;
  ++pose_clock_;
  pose_asks_.erase(*key);
  return make_pose(texture, *key, turned) != nullptr;
}

CpuPainter::CpuPainter() = default;

CpuPainter::~CpuPainter() {
  if (screen_) pixman_image_unref(screen_);
  {
    std::lock_guard lock(dying_mutex_);
    closing_ = true;
  }
  // The flag is set under the lock, so the thread can't miss it between its check and its wait. It
  // must be joined before the members it uses go.
  dying_cv_.notify_one();
  if (freer_.joinable()) freer_.join();
  for (PaintTexture* t : dying_) delete t;
}

void CpuPainter::free_aside(PaintTexture* t) {
  {
    std::lock_guard lock(dying_mutex_);
    dying_.push_back(t);
  }
  // The thread starts with the first large texture, so a painter that frees none has no thread.
  if (!freer_.joinable())
    freer_ = std::thread([this] {
      std::unique_lock lock(dying_mutex_);
      for (;;) {
        dying_cv_.wait(lock, [this] { return closing_ || !dying_.empty(); });
        // Tested on the list and not on closing_, so whatever is waiting at the end is freed
        // before the thread leaves.
        if (dying_.empty()) return;
        // Takes the whole list and frees it with the lock released, so destroy() never waits for
        // memory to be given back.
        std::vector<PaintTexture*> now = std::exchange(dying_, {});
        lock.unlock();
        for (PaintTexture* d : now) delete d;
        lock.lock();
      }
    });
  dying_cv_.notify_one();
}

// The pixels stay the caller's and must outlive their use here; `pitch` is in bytes. The screen's
// format has no alpha, so its top byte is ignored in blending.
void CpuPainter::set_screen(std::uint32_t* pixels, int width, int height, int pitch) {
  if (screen_) pixman_image_unref(screen_);
  screen_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, pixels, pitch);
  width_ = width, height_ = height;
}

PaintTexture* CpuPainter::texture(int width, int height, const std::uint32_t* pixels) {
  if (width <= 0 || height <= 0) return nullptr;
  auto* t = new CpuTexture(width, height);
  premultiply_rows(pixels, width, t->pixels.data(), width, width, height);
  return t;
}

PaintTexture* CpuPainter::texture(int width, int height, std::vector<std::uint32_t>&& pixels, bool premultiplied) {
  // The size must match exactly, as the image will read width * height pixels. When refused, the
  // vector is still the caller's, untouched.
  if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * height) return nullptr;
  if (!premultiplied) std::ranges::transform(pixels, pixels.begin(), premultiplied_pixel);
  return new CpuTexture(width, height, std::move(pixels));
}

PaintTexture* CpuPainter::texture(SDL_Surface* surface) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  PaintTexture* t = nullptr;
  if (SDL_LockSurface(argb) == 0) {
    if (argb->w > 0 && argb->h > 0) {
      auto* c = new CpuTexture(argb->w, argb->h);
      // A surface's rows may be padded, so they are read by its pitch, turned from bytes into
      // pixels, and stored packed.
      premultiply_rows(static_cast<const std::uint32_t*>(argb->pixels), argb->pitch / 4, c->pixels.data(), argb->w,
                       argb->w, argb->h);
      t = c;
    }
    SDL_UnlockSurface(argb);
  }
  SDL_FreeSurface(argb);
  return t;
}

PaintTexture* CpuPainter::layer(int width, int height) {
  return width > 0 && height > 0 ? new CpuTexture(width, height) : nullptr;
}

void CpuPainter::destroy(PaintTexture* t) {
  // Drawing falls back to the screen instead of going on into freed memory.
  if (t && t == target_) target_ = nullptr;
  if (t && !poses_.empty()) forget_poses(t);
  if (t && cpu(t)->pixels.size() * sizeof(std::uint32_t) >= kFreeAsideBytes) free_aside(t);
  else delete t;
}

void CpuPainter::set_blend(PaintTexture* t, Blend blend) { cpu(t)->blend = blend; }

void CpuPainter::set_filtered(PaintTexture* t, bool linear) { cpu(t)->linear = linear; }

bool CpuPainter::set_target(PaintTexture* layer) {
  target_ = layer;
  return true;
}

pixman_image_t* CpuPainter::target_image() const { return target_ ? cpu(target_)->image : screen_; }

void CpuPainter::set_clip(const SDL_Rect* r) {
  if (r) clip_ = *r;
  else clip_.reset();
}

// The clip is in the target's pixels and is kept when the target changes. Without a target the box
// is empty, which ends fill(), draw() and copy() early.
pixman_box32_t CpuPainter::clip_box() const {
  pixman_image_t* dst = target_image();
  const pixman_box32_t all{0, 0, dst ? pixman_image_get_width(dst) : 0, dst ? pixman_image_get_height(dst) : 0};
  if (!clip_) return all;
  return intersect(all, {clip_->x, clip_->y, clip_->x + clip_->w, clip_->y + clip_->h});
}

// Covers the whole target, whatever the clip; fill() keeps to it.
void CpuPainter::clear(SDL_Color color) {
  pixman_image_t* dst = target_image();
  if (!dst) return;
  const pixman_color_t c = pixman_color(color);
  const pixman_box32_t all{0, 0, pixman_image_get_width(dst), pixman_image_get_height(dst)};
  pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &c, 1, &all);
}

void CpuPainter::fill(const SDL_Rect& r, SDL_Color color) {
  pixman_image_t* dst = target_image();
  const pixman_box32_t box = intersect(clip_box(), {r.x, r.y, r.x + r.w, r.y + r.h});
  if (!dst || empty(box)) return;
  const pixman_color_t c = pixman_color(color);
  // Replaces what is there instead of blending, so a half-transparent colour leaves a
  // half-transparent area in a layer.
  pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &c, 1, &box);
}

void CpuPainter::composite(PaintTexture* texture, const Matrix& m, pixman_region32_t* region, SDL_Color color) {
  pixman_image_t* dst = target_image();
  const pixman_box32_t* e = pixman_region32_extents(region);
  if (!dst || !pixman_region32_not_empty(region)) return;
  CpuTexture* t = cpu(texture);
  pixman_image_t* mask = nullptr;
  // Of the colour only alpha counts for a texture: a solid mask fades all of it alike, 128 giving
  // 32896 of 65535, about half.
  if (color.a < 255) {
    const pixman_color_t alpha{0, 0, 0, std::uint16_t(color.a * 257)};
    mask = pixman_image_create_solid_fill(&alpha);
  }
  // The call below covers the box around the whole region; this keeps it to the region's own
  // boxes. It is taken off at the end, or later drawing on this target would be cut as well.
  pixman_image_set_clip_region32(dst, region);
  const int w = e->x2 - e->x1, h = e->y2 - e->y1;
  if (is_integer_translation(m)) {
    pixman_image_set_transform(t->image, nullptr);
    pixman_image_set_filter(t->image, PIXMAN_FILTER_NEAREST, nullptr, 0);
    // The source starts where the region does: a texture placed at 100 and drawn from 120 is read
    // from its column 20.
    pixman_image_composite32(op_of(t->blend), t->image, mask, dst, e->x1 - int(m.tx), e->y1 - int(m.ty), 0, 0, e->x1,
                             e->y1, w, h);
  } else {
    // Pixman maps each target pixel's centre back into the texture.
    const Matrix inv = m.inverse();
    pixman_f_transform_t f;
    pixman_f_transform_init_identity(&f);
    f.m[0][0] = inv.a, f.m[0][1] = inv.c, f.m[0][2] = inv.tx;
    f.m[1][0] = inv.b, f.m[1][1] = inv.d, f.m[1][2] = inv.ty;
    pixman_transform_t fixed;
    if (pixman_transform_from_pixman_f_transform(&fixed, &f)) {
      pixman_image_set_transform(t->image, &fixed);
      pixman_image_set_filter(t->image, t->linear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
      pixman_image_composite32(op_of(t->blend), t->image, mask, dst, e->x1, e->y1, 0, 0, e->x1, e->y1, w, h);
    }
  }
  pixman_image_set_clip_region32(dst, nullptr);
  if (mask) pixman_image_unref(mask);
}

void CpuPainter::draw(PaintTexture* texture, int width, int height, const std::vector<TexelRect>& parts,
                      const Matrix& m, SDL_Color color) {
  pixman_image_t* dst = target_image();
  const pixman_box32_t clip = clip_box();
  if (!dst || parts.empty() || empty(clip)) return;
  const bool upright = m.b == 0 && m.c == 0;
  if (!texture && !upright) {
    // A turned plain quad: two triangles, their edges smoothed.
    const auto fixed = [&m](double x, double y) {
      const Point p = m.apply(Point{x, y});
      return pixman_point_fixed_t{pixman_double_to_fixed(p.x), pixman_double_to_fixed(p.y)};
    };
    const pixman_point_fixed_t a = fixed(0, 0), b = fixed(width, 0), c = fixed(width, height), d = fixed(0, height);
    const pixman_triangle_t tris[2] = {{a, b, c}, {a, c, d}};
    const pixman_color_t pc = pixman_color(color);
    pixman_image_t* solid = pixman_image_create_solid_fill(&pc);
    Region r;
    pixman_region32_init_rect(&r.r, clip.x1, clip.y1, clip.x2 - clip.x1, clip.y2 - clip.y1);
    pixman_image_set_clip_region32(dst, &r.r);
    pixman_composite_triangles(PIXMAN_OP_OVER, solid, dst, PIXMAN_a8, 0, 0, 0, 0, 2, tris);
    pixman_image_set_clip_region32(dst, nullptr);
    pixman_image_unref(solid);
    return;
  }
  // Where the parts draw on the target: upright parts by the pixels whose
  // centres they cover, so parts that meet neither overlap nor leave a gap;
  // a turned quad by its bounding box, where the texture's own transparent
  // margin ends it.
  std::vector<pixman_box32_t> boxes;
  const auto box_of = [&m](double x0, double y0, double x1, double y1) {
    const Point p = m.apply(Point{x0, y0}), q = m.apply(Point{x1, y1});
    // For two parts meeting at 10.5, the left one ends before pixel 10 and the right one starts
    // with it, so each pixel is drawn once. The min and max keep mirrored parts the right way
    // round.
    return pixman_box32_t{first_centre(std::min(p.x, q.x)), first_centre(std::min(p.y, q.y)),
                          first_centre(std::max(p.x, q.x)), first_centre(std::max(p.y, q.y))};
  };
  if (upright) {
    for (const TexelRect& t : parts) {
      const pixman_box32_t b = intersect(clip, box_of(t.x, t.y, t.x + t.width, t.y + t.height));
      if (!empty(b)) boxes.push_back(b);
    }
  } else {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const TexelRect& t : parts)
      for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        const Point p = m.apply(Point{double(t.x + cx * t.width), double(t.y + cy * t.height)});
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
    const pixman_box32_t b =
        intersect(clip, {int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1)), int(std::ceil(y1))});
    if (!empty(b)) boxes.push_back(b);
  }
  if (boxes.empty()) return;
  if (texture && !upright) {
    const pixman_box32_t& shown = boxes.front();
    if (const Pose* p = pose(texture, width, height, m, double(shown.x2 - shown.x1) * (shown.y2 - shown.y1))) {
      // Upright at the whole pixel nearest its place, over the same area (and
      // the pixel round it that rounding may move it into).
      const int x = p->x0 + int(std::lround(m.tx)), y = p->y0 + int(std::lround(m.ty));
      pixman_box32_t& b = boxes.front();
      // Cut to the clip again after growing, as this way of drawing sets no clip region. Where the
      // box passes the pose's edge, transparent pixels leave the target as it was.
      b = intersect(clip, {b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1});
      pixman_image_t* mask = nullptr;
      if (color.a < 255) {
        const pixman_color_t alpha{0, 0, 0, std::uint16_t(color.a * 257)};
        mask = pixman_image_create_solid_fill(&alpha);
      }
      pixman_image_composite32(op_of(cpu(texture)->blend), p->image, mask, dst, b.x1 - x, b.y1 - y, 0, 0, b.x1, b.y1,
                               b.x2 - b.x1, b.y2 - b.y1);
      if (mask) pixman_image_unref(mask);
      return;
    }
  }
  if (!texture) {
    const pixman_color_t pc = pixman_color(color);
    pixman_image_fill_boxes(PIXMAN_OP_OVER, dst, &pc, int(boxes.size()), boxes.data());
    return;
  }
  Region region;
  // Boxes that overlap are merged into one region, so translucent art is blended once on each
  // pixel.
  pixman_region32_init_rects(&region.r, boxes.data(), int(boxes.size()));
  composite(texture, m, &region.r, color);
}

void CpuPainter::copy(PaintTexture* texture, const SDL_Rect& from, const SDL_Rect& to) {
  if (!texture || from.w <= 0 || from.h <= 0) return;
  const pixman_box32_t box = intersect(clip_box(), {to.x, to.y, to.x + to.w, to.y + to.h});
  if (empty(box)) return;
  const double sx = double(to.w) / from.w, sy = double(to.h) / from.h;
  // Takes `from`'s corner to `to`'s: columns 10 to 30 drawn at 100 to 140 give a scale of 2 and an
  // offset of 80. At equal sizes it is a whole-pixel shift, which composite() blits unfiltered.
  const Matrix m{sx, 0, 0, sy, to.x - from.x * sx, to.y - from.y * sy};
  Region region;
  pixman_region32_init_rect(&region.r, box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
  composite(texture, m, &region.r, {255, 255, 255, 255});
}

// Gives the pixels as they are held, premultiplied in a layer, packed r.w to a row. `r` must lie
// inside the target, as it is not cut to it.
void CpuPainter::read(const SDL_Rect& r, std::uint32_t* pixels) {
  pixman_image_t* dst = target_image();
  if (!dst) return;
  const auto* bits = pixman_image_get_data(dst);
  const int stride = pixman_image_get_stride(dst) / 4;
  for (int y = 0; y < r.h; ++y)
    std::memcpy(pixels + std::size_t(y) * r.w, bits + std::size_t(r.y + y) * stride + r.x, std::size_t(r.w) * 4);
}

// Takes pixels not yet premultiplied, packed r.w to a row, and writes them into the texture's own
// memory, which its image sees at once. `r` must lie inside the texture.
void CpuPainter::update(PaintTexture* t, const SDL_Rect& r, const std::uint32_t* pixels) {
  CpuTexture* c = cpu(t);
  premultiply_rows(pixels, r.w, c->pixels.data() + std::size_t(r.y) * c->width + r.x, c->width, r.w, r.h);
}

}  // namespace lullabo
