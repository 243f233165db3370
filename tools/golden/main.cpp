// lullabo-golden: what the golden check of the scripted runs asks of a shot.
//
//   lullabo-golden hash FILE.png...
//       one line a file: FILE WxH HASH, the hash (32 hex digits of SHA-256) of
//       its decoded pixels, so that it does not depend on how the PNG was packed
//   lullabo-golden diff WAS.png NOW.png OUT.png
//       writes OUT: NOW washed out to grey, every pixel that differs from WAS
//       in magenta, and a red frame around all of them; prints how many
//       differ and where. Exit status 1 when the sizes differ or a file
//       cannot be read or written.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <openssl/evp.h>
#include <string>

namespace {

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// The PNG's pixels as R, G, B, A bytes in that order; nullptr (and a line on
// standard error) when it cannot be read.
Surface load_rgba(const char* file) {
  Surface png(IMG_Load(file));
  if (!png) {
    std::fprintf(stderr, "lullabo-golden: %s: %s\n", file, IMG_GetError());
    return nullptr;
  }
  Surface rgba(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) std::fprintf(stderr, "lullabo-golden: %s: %s\n", file, SDL_GetError());
  return rgba;
}

const std::uint8_t* row(const SDL_Surface& s, int y) {
  return static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch;
}
std::uint8_t* row(SDL_Surface& s, int y) { return static_cast<std::uint8_t*>(s.pixels) + y * s.pitch; }

std::string pixel_hash(const SDL_Surface& s) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr);
  const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h) + "\n";
  EVP_DigestUpdate(ctx.get(), size.data(), size.size());
  for (int y = 0; y < s.h; ++y) EVP_DigestUpdate(ctx.get(), row(s, y), size_t(s.w) * 4);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(ctx.get(), digest, &length);
  std::string hex;
  char two[3];
  for (unsigned int i = 0; i < 16 && i < length; ++i) {
    std::snprintf(two, sizeof two, "%02x", digest[i]);
    hex += two;
  }
  return hex;
}

int hash(int count, char** files) {
  int status = 0;
  for (int i = 0; i < count; ++i) {
    const Surface s = load_rgba(files[i]);
    if (!s) {
      status = 1;
      continue;
    }
    std::printf("%s %dx%d %s\n", files[i], s->w, s->h, pixel_hash(*s).c_str());
  }
  return status;
}

int diff(const char* was_file, const char* now_file, const char* out_file) {
  const Surface was = load_rgba(was_file);
  const Surface now = load_rgba(now_file);
  if (!was || !now) return 1;
  if (was->w != now->w || was->h != now->h) {
    std::printf("the size differs: %dx%d, was %dx%d\n", now->w, now->h, was->w, was->h);
    return 1;
  }
  Surface out(SDL_CreateRGBSurfaceWithFormat(0, now->w, now->h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return 1;
  long changed = 0;
  int left = now->w, top = now->h, right = -1, bottom = -1;
  for (int y = 0; y < now->h; ++y) {
    const std::uint8_t* a = row(*was, y);
    const std::uint8_t* b = row(*now, y);
    std::uint8_t* o = row(*out, y);
    for (int x = 0; x < now->w; ++x, a += 4, b += 4, o += 4) {
      if (std::equal(a, a + 4, b)) {
        // Unchanged: the new pixel's brightness, washed out towards white.
        const int grey = (b[0] * 77 + b[1] * 150 + b[2] * 29) >> 8;
        o[0] = o[1] = o[2] = std::uint8_t(180 + grey * 75 / 255);
        o[3] = 255;
        continue;
      }
      o[0] = 255, o[1] = 0, o[2] = 255, o[3] = 255;
      ++changed;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (changed) {
    // A frame a few pixels outside the changed area, so that one pixel shows.
    constexpr int kGap = 6, kLine = 2;
    const SDL_Rect box{left - kGap, top - kGap, right - left + 1 + 2 * kGap, bottom - top + 1 + 2 * kGap};
    const Uint32 red = SDL_MapRGBA(out->format, 230, 0, 0, 255);
    const SDL_Rect sides[] = {{box.x, box.y, box.w, kLine},
                              {box.x, box.y + box.h - kLine, box.w, kLine},
                              {box.x, box.y, kLine, box.h},
                              {box.x + box.w - kLine, box.y, kLine, box.h}};
    for (const SDL_Rect& r : sides) SDL_FillRect(out.get(), &r, red);
  }
  if (IMG_SavePNG(out.get(), out_file) != 0) {
    std::fprintf(stderr, "lullabo-golden: %s: %s\n", out_file, IMG_GetError());
    return 1;
  }
  if (changed)
    std::printf("%ld pixels differ, within %d,%d %dx%d\n", changed, left, top, right - left + 1, bottom - top + 1);
  else std::printf("no pixel differs\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "hash") return hash(argc - 2, argv + 2);
  if (command == "diff" && argc == 5) return diff(argv[2], argv[3], argv[4]);
  std::fprintf(stderr,
               "usage: lullabo-golden hash FILE.png...\n"
               "       lullabo-golden diff WAS.png NOW.png OUT.png\n");
  return 2;
}
