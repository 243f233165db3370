/*
 * Divides premultiplied colours by their alpha, and gives fully transparent pixels a colour from
 * their neighbours, so that filtering at an edge does not mix in an unrelated one.
 * Painter::texture() converts only premultiplied input, then passes the pixels to the overload
 * that takes a pointer.
 */
#include "platform/sdl/painter.h"

#include <algorithm>

namespace lullabo {

std::vector<std::uint32_t> straight_alpha(int width, int height, int stride, const std::uint8_t* pixels) {
  std::vector<std::uint32_t> straight(size_t(width) * height);
  auto src = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(pixels + size_t(y) * stride)[x]; };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = src(x, y);
      const std::uint32_t a = p >> 24;
      std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (a > 0 && a < 255) {
        // Rounds to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The cap is for
        // colours greater than their alpha.
        r = std::min(255u, (r * 255 + a / 2) / a);
        g = std::min(255u, (g * 255 + a / 2) / a);
        b = std::min(255u, (b * 255 + a / 2) / a);
      } else if (a == 0) {
        // Bleed: the average colour of drawn neighbours, still fully transparent.
        std::uint32_t sr = 0, sg = 0, sb = 0, n = 0;
        for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          // Read from the source, not the result, so colour spreads just one pixel and the scan
          // order does not matter.
          const std::uint32_t q = src(nx, ny);
          const std::uint32_t qa = q >> 24;
          if (qa == 0) continue;
          sr += std::min(255u, (((q >> 16) & 0xFF) * 255 + qa / 2) / qa);
          sg += std::min(255u, (((q >> 8) & 0xFF) * 255 + qa / 2) / qa);
          sb += std::min(255u, ((q & 0xFF) * 255 + qa / 2) / qa);
          ++n;
        }
        // With no drawn neighbour the pixel keeps its own colour bits.
        if (n) r = sr / n, g = sg / n, b = sb / n;
      }
      straight[size_t(y) * width + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return straight;
}

PaintTexture* Painter::texture(int width, int height, std::vector<std::uint32_t>&& pixels, bool premultiplied) {
  if (premultiplied)
    pixels = straight_alpha(width, height, width * 4, reinterpret_cast<const std::uint8_t*>(pixels.data()));
  return texture(width, height, pixels.data());
}

}  // namespace lullabo
