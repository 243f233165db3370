/*
 * Chooses between the full player and bare lyrics; in the latter case lyrics_ keeps the line's
 * object alive.
 */
#include "app/song_preview.h"

#include "app/lullabo_doc.h"
#include "scenes/animals.h"

namespace lullabo {

SongPreview::SongPreview(LullaboDocClassAndroid& app, const std::string& key) {
  if (has_scenes(key)) {
    app.enter_player(key);
    return;
  }
  app.addHomeBg();
  lyrics_ = std::make_unique<animal_lyrics>(app.platform());
  lyrics_->addLyrics(key);
}

}  // namespace lullabo
