// The ten songs in the order the app plays them: the home screen's buttons,
// the player's round and the song picker all go by it.
#pragma once

#include <array>

namespace lullabo {

inline constexpr std::array<const char*, 10> kSongList = {"sheep", "elephant", "gorilla", "moose", "kangaroo",
                                                          "ox",    "wolf",     "zebra",   "pig",   "squirrel"};

}  // namespace lullabo
