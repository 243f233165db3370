/*
 * Packs hit data into byte strings and reads it back. add writes an entry in the order read_entry
 * expects, so a change to a field's place or width must be made in both. serialise puts the magic
 * line, the count and each hash in front of those same bytes; parse walks the entries to check
 * them and to find where the next one begins, and find unpacks a single one.
 */
#include "platform/content/hit_table.h"

#include <cstring>
#include <type_traits>

namespace lullabo {
namespace {

constexpr std::string_view kMagic = "LULLABO-HIT 1\n";

template <class T>
void put(std::string& out, T v) {
  // Values are written as the machine holds them, so writer and reader must share a byte order.
  static_assert(std::is_trivially_copyable_v<T>);
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Reads fixed-size values from the front of a byte string; fails once it runs short.
struct Reader {
  std::string_view in;
  // Once false it stays false, so a caller can read a group of fields and test it once at the end.
  bool ok = true;
  template <class T>
  T get() {
    T v{};
    if (in.size() < sizeof v) {
      ok = false;
      return v;
    }
    // Copied rather than cast, since a value after a one-byte flag may lie unaligned.
    std::memcpy(&v, in.data(), sizeof v);
    in.remove_prefix(sizeof v);
    return v;
  }
};

// Hit images are at most a few hundred pixels a side; larger is a damaged file.
constexpr int kMaxSide = 4096;

}  // namespace

std::uint64_t svg_text_hash(std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return h;
}

// read_entry works out the length of the bits from width × height, so the alpha must hold exactly
// that many pixels.
void HitTable::add(std::uint64_t hash, SvgHitData d) {
  std::string out;
  put(out, d.scale);
  put(out, std::int32_t(d.width));
  put(out, std::int32_t(d.height));
  put(out, std::uint8_t(d.ink.empty));
  for (const double v : {d.ink.x, d.ink.y, d.ink.width, d.ink.height}) put(out, v);
  put(out, std::uint8_t(d.fills));
  // Rounded up to whole bytes: 10 pixels take 2, and pixel 9 is bit 1 of the second.
  std::string bits((d.alpha.size() + 7) / 8, '\0');
  for (std::size_t i = 0; i < d.alpha.size(); ++i)
    if (d.alpha[i]) bits[i / 8] = char(bits[i / 8] | (1 << (i % 8)));
  entries_[hash] = out + bits;
}

namespace {

// One entry's fields from the front of `r`; its alpha unpacked only when `unpack`.
std::optional<SvgHitData> read_entry(Reader& r, bool unpack) {
  SvgHitData d;
  d.scale = r.get<double>();
  d.width = r.get<std::int32_t>();
  d.height = r.get<std::int32_t>();
  const bool ink_empty = r.get<std::uint8_t>() != 0;
  const double x = r.get<double>(), y = r.get<double>(), w = r.get<double>(), h = r.get<double>();
  if (!ink_empty) d.ink = Rect::from(x, y, w, h);
  d.fills = r.get<std::uint8_t>() != 0;
  // Written as !(scale > 0) so that NaN is refused too. The side limit keeps the pixel count to
  // 4096 × 4096, or 2 MiB of bits.
  if (!r.ok || d.width < 0 || d.height < 0 || d.width > kMaxSide || d.height > kMaxSide || !(d.scale > 0))
    return std::nullopt;
  const std::size_t pixels = std::size_t(d.width) * std::size_t(d.height);
  const std::size_t packed = (pixels + 7) / 8;
  if (r.in.size() < packed) return std::nullopt;
  if (unpack) {
    d.alpha.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i) d.alpha[i] = (r.in[i / 8] >> (i % 8)) & 1 ? 0xFF : 0;
  }
  r.in.remove_prefix(packed);
  return d;
}

}  // namespace

std::optional<SvgHitData> HitTable::find(std::uint64_t hash) const {
  const auto it = entries_.find(hash);
  if (it == entries_.end()) return std::nullopt;
  Reader r{it->second};
  return read_entry(r, true);
}

std::string HitTable::serialise() const {
  std::string out(kMagic);
  put(out, std::uint32_t(entries_.size()));
  for (const auto& [hash, bytes] : entries_) {
    put(out, hash);
    out += bytes;
  }
  return out;
}

std::optional<HitTable> HitTable::parse(std::string_view bytes) {
  if (bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  Reader r{bytes.substr(kMagic.size())};
  HitTable table;
  const std::uint32_t count = r.get<std::uint32_t>();
  for (std::uint32_t n = 0; n < count && r.ok; ++n) {
    const auto hash = r.get<std::uint64_t>();
    const std::string_view from = r.in;
    if (!read_entry(r, false)) return std::nullopt;
    // What read_entry took off the front is the entry's own bytes, kept packed for find.
    table.entries_[hash] = std::string(from.substr(0, from.size() - r.in.size()));
  }
  // Catches a file that ends before its count, which reads as 0 and skips the loop.
  if (!r.ok) return std::nullopt;
  return table;
}

}  // namespace lullabo
