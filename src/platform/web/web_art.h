// The browser's side of SVG art: each SvgArt of the web build is handed to
// the page, which decodes it as an image; the hit data the build made (see
// hit_table.h) answers taps. Drawing names an art by the number given here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/content/hit_table.h"

namespace lullabo {

// Reads the build's hit data file; false (and every art then takes taps over
// its whole bounds) when it is missing or damaged.
bool load_hit_table(const std::string& path);
const HitTable& hit_table();

// The page's number for an art (0 for none).
int web_art_id(const SvgArt& art);
// How many arts the page is still decoding.
int web_art_pending();

}  // namespace lullabo
