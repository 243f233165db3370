// The hit data of every SVG file of the app, made by the build with the
// desktop's renderer and read by a backend that cannot rasterise SVG itself,
// so that a tap hits the same pixels on either. Entries are keyed by a hash of
// the SVG's text, so a file that changed has no entry rather than a wrong one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/svg_art.h"

namespace lullabo {

// FNV-1a, 64 bits.
std::uint64_t svg_text_hash(std::string_view text);

class HitTable {
 public:
  void add(std::uint64_t hash, SvgHitData data);
  // The entry of an SVG text's hash, unpacked; nullopt when the table has none.
  std::optional<SvgHitData> find(std::uint64_t hash) const;
  std::size_t size() const { return entries_.size(); }

  // The file's bytes; the alpha is kept as one bit a pixel (drawn or not).
  std::string serialise() const;
  // nullopt when `bytes` is not such a file or is cut short. Entries stay
  // packed until they are looked up.
  static std::optional<HitTable> parse(std::string_view bytes);

 private:
  std::map<std::uint64_t, std::string> entries_;  // hash -> the entry's bytes, as in the file
};

}  // namespace lullabo
