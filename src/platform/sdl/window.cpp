#include "platform/sdl/window.h"

#include <SDL_image.h>
#include <SDL_syswm.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace lullabo {
namespace {
// Room the desktop's window manager takes round a window's drawing area
// (title bar and borders), so that the whole window stays on the desktop.
constexpr Size kFrameAllowance{16, 64};
constexpr const char* kTitle = "Lullabo";
// Whether the display paints with a GPU in hardware: a render node on the
// machine, and a display that hands it to its clients (X's DRI3 or NVIDIA's
// own GLX, or a Wayland or KMS display). An X server without either, such as
// a virtual or a remote one, leaves GL to a software rasteriser, which the
// CPU painter outruns.
bool hardware_gpu(SDL_Window* window) {
  std::error_code ec;
  const auto nodes = std::filesystem::directory_iterator("/dev/dri", ec);
  const bool node = !ec && std::ranges::any_of(nodes, [](const auto& e) {
    return e.path().filename().string().starts_with("renderD");
  });
  if (!node) return false;
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm)) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (wm.subsystem == SDL_SYSWM_X11) {
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(wm.info.x11.display, "DRI3", &opcode, &event, &error) ||
           XQueryExtension(wm.info.x11.display, "NV-GLX", &opcode, &event, &error);
  }
#endif
  return true;
}

// Whether the current GL context draws with Mesa's software rasterisers.
bool gl_is_software() {
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  const std::string_view n = name ? reinterpret_cast<const char*>(name) : "";
  return n.find("llvmpipe") != std::string_view::npos || n.find("softpipe") != std::string_view::npos ||
         n.find("Software Rasterizer") != std::string_view::npos;
}

// Scales the screen's pixels (xRGB32, `screen` in size) onto the window's
// surface (xRGB32) to fill `place`, with bilinear filtering, writing only the
// window's pixels inside `rects`: the same pixels there as a stretch of all of it.
void stretch(std::uint32_t* pixels, Size screen, SDL_Surface& surface, const SDL_Rect& place,
             const std::vector<SDL_Rect>& rects) {
  pixman_image_t* from =
      pixman_image_create_bits(PIXMAN_x8r8g8b8, screen.width, screen.height, pixels, screen.width * 4);
  pixman_image_t* to = pixman_image_create_bits(PIXMAN_x8r8g8b8, surface.w, surface.h,
                                                static_cast<std::uint32_t*>(surface.pixels), surface.pitch);
  pixman_f_transform_t f;
  pixman_f_transform_init_identity(&f);
  const double kx = double(screen.width) / place.w, ky = double(screen.height) / place.h;
  f.m[0][0] = kx, f.m[0][2] = -place.x * kx;
  f.m[1][1] = ky, f.m[1][2] = -place.y * ky;
  pixman_transform_t fixed;
  if (from && to && pixman_transform_from_pixman_f_transform(&fixed, &f)) {
    pixman_image_set_transform(from, &fixed);
    pixman_image_set_filter(from, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(from, PIXMAN_REPEAT_PAD);  // no dark rim at the screen's edges
    for (const SDL_Rect& r : rects)
      pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, r.x, r.y, 0, 0, r.x, r.y, r.w, r.h);
  }
  if (from) pixman_image_unref(from);
  if (to) pixman_image_unref(to);
}

bool gl_renderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl");
}

}  // namespace

bool has_display() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view d(driver);
  return d != "dummy" && d != "offscreen" && SDL_GetNumVideoDisplays() > 0;
}

Size window_size(Size screen, Size desktop) {
  const double room_w = desktop.width - kFrameAllowance.width, room_h = desktop.height - kFrameAllowance.height;
  if (screen.width <= 0 || screen.height <= 0 || room_w <= 0 || room_h <= 0) return screen;
  const double k = std::min({1.0, room_w / screen.width, room_h / screen.height});
  return {std::max(1, int(std::floor(screen.width * k))), std::max(1, int(std::floor(screen.height * k)))};
}

Size desktop_size() {
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) == 0) return {r.w, r.h};
  return {};
}

std::unique_ptr<SdlWindow> SdlWindow::open(Size size, bool fullscreen, Renderer renderer, std::string* error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Touches come as touches; the mouse is not turned into touches as well.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  const Size desk = desktop_size();
  const Size windowed = desk.width > 0 ? window_size(size, desk) : size;
  const int w = fullscreen ? size.width : windowed.width, h = fullscreen ? size.height : windowed.height;
  const Uint32 flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlWindow> out(new SdlWindow(window, size));
  const auto paint_on_cpu = [&] {
    // The window's pixels as plain memory shared with the display, not a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(out->window_);
    if (!surface) return false;
    // The surface's pages are new to the process: touching them all costs tens
    // of milliseconds on two cores, paid here rather than in the first frame.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
    out->cpu_ = std::make_unique<CpuPainter>();
    out->cpu_->keep_turned_poses(true);
    return true;
  };
  if ((renderer == Renderer::kCpu || (renderer == Renderer::kAuto && !hardware_gpu(window))) && paint_on_cpu())
    return out;
  out->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // GL through a software rasteriser takes more of the processor than the
  // CPU painter for the same frame, and more than a frame's time for masked
  // scenes on two cores: the CPU paints instead, even when GL was asked for.
  // LULLABO_SOFTWARE_GL=1 keeps it, for testing the GPU paths on a machine without one.
  const char* keep_software_gl = std::getenv("LULLABO_SOFTWARE_GL");
  const bool keep_software = keep_software_gl && std::string_view(keep_software_gl) == "1";
  if (out->renderer_ && gl_renderer(out->renderer_) && gl_is_software() && !keep_software) {
    SDL_DestroyRenderer(out->renderer_);
    out->renderer_ = nullptr;
    if (paint_on_cpu()) {
      out->notice_ = "GL here is a software rasteriser, slower than the CPU painter: painting on the CPU";
      return out;
    }
    out->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  }
  if (!out->renderer_) out->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!out->renderer_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_RenderSetLogicalSize(out->renderer_, size.width, size.height);
  out->gpu_ = std::make_unique<SdlPainter>(out->renderer_);
  return out;
}

std::string SdlWindow::renderer_name() const {
  if (cpu_) return "cpu";
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "?";
}

int SdlWindow::begin_frame() {
  if (!cpu_) return gpu_back_buffer_age();
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return 0;
  if (s == surface_ && s->pixels == surface_pixels_) return 1;
  // A new surface (the window was made or changed size): nothing of the last frame is on it.
  surface_ = s, surface_pixels_ = s->pixels;
  const Uint32 format = s->format->format;
  direct_ = s->w == screen_.width && s->h == screen_.height &&
            (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888);
  if (direct_) {
    cpu_->set_screen(static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch);
    buffer_surface_.reset();
    buffer_ = {};
  } else {
    buffer_.assign(std::size_t(screen_.width) * screen_.height, 0);
    cpu_->set_screen(buffer_.data(), screen_.width, screen_.height, screen_.width * 4);
    buffer_surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(buffer_.data(), screen_.width, screen_.height, 32,
                                                             screen_.width * 4, SDL_PIXELFORMAT_RGB888));
  }
  exposed_ = true;
  // Drawn whole on the new surface, which keeps it for the frames after.
  return RedrawPolicy::kFreshTarget;
}

SDL_Rect SdlWindow::fitted(const SDL_Surface& surface) const {
  const double k = std::min(double(surface.w) / screen_.width, double(surface.h) / screen_.height);
  const int w = int(std::lround(screen_.width * k)), h = int(std::lround(screen_.height * k));
  return {(surface.w - w) / 2, (surface.h - h) / 2, w, h};
}

void SdlWindow::present(const std::vector<Rect>& changed) {
  if (!cpu_) {
    // Nothing changed: the display keeps showing the frame before.
    if (!changed.empty() || exposed_) SDL_RenderPresent(renderer_);
    exposed_ = false;
    return;
  }
  if (!surface_) return;
  const Uint32 format = surface_->format->format;
  if (!direct_ && !exposed_ && (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888)) {
    // Only what changed, scaled: each changed rectangle in the window's
    // pixels, grown by the reach of the filter.
    const SDL_Rect to = fitted(*surface_);
    const double kx = double(to.w) / screen_.width, ky = double(to.h) / screen_.height;
    constexpr int kReach = 2;
    std::vector<SDL_Rect> rects;
    for (const Rect& r : changed) {
      const int x0 = std::max(to.x, int(std::floor(to.x + r.x * kx)) - kReach);
      const int y0 = std::max(to.y, int(std::floor(to.y + r.y * ky)) - kReach);
      const int x1 = std::min(to.x + to.w, int(std::ceil(to.x + r.right() * kx)) + kReach);
      const int y1 = std::min(to.y + to.h, int(std::ceil(to.y + r.bottom() * ky)) + kReach);
      if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (rects.empty()) return;
    stretch(buffer_.data(), screen_, *surface_, to, rects);
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
  } else if (!direct_) {
    // The screen scaled to fit the window, the rest of it black.
    SDL_Surface* from = buffer_surface_.get();
    if (!from) return;
    const SDL_Rect to = fitted(*surface_);
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888)
      stretch(buffer_.data(), screen_, *surface_, to, {to});
    else SDL_BlitScaled(from, nullptr, surface_, const_cast<SDL_Rect*>(&to));
    SDL_UpdateWindowSurface(window_);
  } else if (exposed_) {
    SDL_UpdateWindowSurface(window_);
  } else {
    std::vector<SDL_Rect> rects;
    for (const Rect& r : changed) {
      const int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
      const int x1 = std::min(screen_.width, int(std::ceil(r.right()))),
                y1 = std::min(screen_.height, int(std::ceil(r.bottom())));
      if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
  }
  exposed_ = false;
}

Point SdlWindow::to_screen(Point p) const {
  // SDL's renderer maps the mouse to its logical size itself.
  if (!cpu_ || direct_ || !surface_) return p;
  const SDL_Rect to = fitted(*surface_);
  return {(p.x - to.x) * screen_.width / std::max(1, to.w), (p.y - to.y) * screen_.height / std::max(1, to.h)};
}

KeyAction key_action(const SDL_KeyboardEvent& key) {
  if (key.repeat) return KeyAction::kNone;
  const bool ctrl = key.keysym.mod & KMOD_CTRL;
  const bool others = key.keysym.mod & (KMOD_SHIFT | KMOD_ALT | KMOD_GUI);
  if (key.keysym.sym == SDLK_q && ctrl && !others) return KeyAction::kQuit;
  if (key.keysym.sym == SDLK_F11) return KeyAction::kToggleFullscreen;
  if (key.keysym.sym == SDLK_ESCAPE) return KeyAction::kLeaveFullscreen;
  return KeyAction::kNone;
}

int SdlWindow::gpu_back_buffer_age() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  // GLX_EXT_buffer_age, asked of the GLX drawable that SDL's OpenGL renderer draws to.
  constexpr int kGlxBackBufferAge = 0x20F4;
  using QueryDrawable = void (*)(Display*, unsigned long, int, unsigned int*);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || std::string_view(info.name) != "opengl") return 0;
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window_, &wm) || wm.subsystem != SDL_SYSWM_X11) return 0;
  using QueryExtensions = const char* (*)(Display*, int);
  static const auto query = reinterpret_cast<QueryDrawable>(SDL_GL_GetProcAddress("glXQueryDrawable"));
  static const auto extensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!query || !extensions) return 0;
  const char* names = extensions(wm.info.x11.display, DefaultScreen(wm.info.x11.display));
  if (names && std::string_view(names).find("GLX_EXT_buffer_age") != std::string_view::npos) {
    unsigned int age = 0;
    query(wm.info.x11.display, wm.info.x11.window, kGlxBackBufferAge, &age);
    return int(age);
  }
  // Mesa's software rasterisers do not say, but their swap copies the back
  // buffer to the window and leaves it as it was.
  static const bool mesa_software = gl_is_software();
  return mesa_software ? 1 : 0;
#else
  return 0;
#endif
}

bool SdlWindow::fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }

void SdlWindow::set_fullscreen(bool on) {
  const bool was = fullscreen();
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (on || !was) return;
  // A window started full screen comes back at the size it was made with,
  // the desktop's whole size: give it the size that fits the desktop instead.
  const Size desk = desktop_size();
  if (desk.width <= 0) return;
  const Size fit = window_size(screen_, desk);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= fit.width && h <= fit.height) return;
  SDL_SetWindowSize(window_, fit.width, fit.height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool SdlWindow::set_icon(const std::string& png_file) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(png_file.c_str()), SDL_FreeSurface);
  if (!icon) return false;
  SDL_SetWindowIcon(window_, icon.get());
  return true;
}

SdlWindow::~SdlWindow() {
  cpu_.reset();  // it draws on the window's surface
  gpu_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

}  // namespace lullabo
