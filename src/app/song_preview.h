// A development aid: `lullabo --song KEY` goes straight to a song. With its
// scenes it opens the player at that song; without them yet, it plays the
// song with its karaoke line over the home background.
#pragma once

#include <memory>
#include <string>

#include "lyrics/animal_lyrics.h"

namespace lullabo {

class LullaboDocClassAndroid;

class SongPreview {
 public:
  SongPreview(LullaboDocClassAndroid& app, const std::string& key);

 private:
  std::unique_ptr<animal_lyrics> lyrics_;
};

}  // namespace lullabo
