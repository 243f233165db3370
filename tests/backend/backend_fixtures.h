// Tiny files made by the tests themselves: a scratch folder, SVG art, and
// short sounds (silent MP3 frames, PCM WAV).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../platform/fixtures.h"
#include "platform/content/svg_art.h"

namespace lullabo::test {

inline std::shared_ptr<SvgArt> svg_rect(double w, double h, const std::string& fill, Point origin = {}) {
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(w) + " " +
                          std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" + std::to_string(h) +
                          "' fill='" + fill + "'/></svg>";
  return SvgArt::parse(svg, origin, nullptr);
}

// A rectangle of `fill` with a band of another colour along its top: art
// that a canvas must rasterise, however large (it is not of one colour).
inline std::shared_ptr<SvgArt> svg_banded(double w, double h, const std::string& fill) {
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(w) + " " +
                          std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" + std::to_string(h) +
                          "' fill='" + fill + "'/><rect width='" + std::to_string(w) + "' height='" +
                          std::to_string(h / 8) + "' fill='#808080'/></svg>";
  return SvgArt::parse(svg, {}, nullptr);
}

// MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, mono: each frame is 417 bytes of
// 1152 samples; zero side information decodes as silence.
constexpr int kMp3FrameSamples = 1152;
constexpr int kMp3Rate = 44100;
inline std::string silent_mp3(int frames) {
  std::string frame(417, '\0');
  frame[0] = char(0xFF), frame[1] = char(0xFB), frame[2] = char(0x90), frame[3] = char(0xC0);
  std::string out;
  for (int i = 0; i < frames; ++i) out += frame;
  return out;
}

// 16-bit stereo PCM at 44.1 kHz, silent.
inline std::string silent_wav(double ms) {
  const std::uint32_t frames = std::uint32_t(ms * 44.1);
  const std::uint32_t data = frames * 4;
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char(v >> (8 * i));
  };
  auto u16 = [&](std::uint16_t v) { out += char(v), out += char(v >> 8); };
  out += "RIFF";
  u32(36 + data);
  out += "WAVEfmt ";
  u32(16), u16(1), u16(2), u32(44100), u32(44100 * 4), u16(4), u16(16);
  out += "data";
  u32(data);
  out.append(data, '\0');
  return out;
}

}  // namespace lullabo::test
