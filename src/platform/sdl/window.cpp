#include "platform/sdl/window.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace lullabo {
namespace {
// A window never covers more of the desktop than this, so its frame stays on screen.
constexpr double kMaxDesktopShare = 0.9;
constexpr const char* kTitle = "Lullabo";
}  // namespace

bool has_display() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view d(driver);
  return d != "dummy" && d != "offscreen" && SDL_GetNumVideoDisplays() > 0;
}

Size desktop_size() {
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) == 0) return {r.w, r.h};
  return {};
}

std::unique_ptr<SdlWindow> SdlWindow::open(Size size, bool fullscreen, std::string* error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Touches come as touches; the mouse is not turned into touches as well.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  int w = size.width, h = size.height;
  if (const Size desk = desktop_size(); !fullscreen && desk.width > 0) {
    const double k = std::min({1.0, kMaxDesktopShare * desk.width / w, kMaxDesktopShare * desk.height / h});
    w = int(std::lround(w * k));
    h = int(std::lround(h * k));
  }
  const Uint32 flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  bool software = false;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    software = true;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    if (error) *error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, size.width, size.height);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, software));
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

int SdlWindow::back_buffer_age() const {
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
  static const bool mesa_software = [] {
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    const std::string_view n = name ? reinterpret_cast<const char*>(name) : "";
    return n.find("llvmpipe") != std::string_view::npos || n.find("softpipe") != std::string_view::npos;
  }();
  return mesa_software ? 1 : 0;
#else
  return 0;
#endif
}

bool SdlWindow::fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }

void SdlWindow::set_fullscreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

}  // namespace lullabo
