// What the player asks of the app around it: the platform and the screen's
// size, the song chosen and a way to choose another, the screen that holds
// the songs' scenes, a word when a song starts, the way home, and whether a
// song's end is bedtime.
#pragma once

#include <string>

#include "platform/display_object.h"
#include "platform/platform.h"
#include "screen/screen_size.h"

namespace lullabo {

class PlayerApp {
 public:
  virtual Platform& platform() = 0;
  virtual const ScreenSize& size() const = 0;
  // The song bound or being loaded: its key, and its scene file.
  virtual const std::string& song_key() const = 0;
  virtual const std::string& song_file() const = 0;
  // The folder the songs are loaded from, in front of their names: the
  // parent's choice of voice ("" or "sung/").
  virtual std::string songs_folder() const = 0;
  // The song to load next.
  virtual void choose_song(const std::string& key) = 0;
  // Where the player puts the loaded scenes: the player's own screen.
  virtual Container& player_screen() = 0;
  // The song of `key`, at `index` of the song list, has started.
  virtual void song_started(int index, const std::string& key) = 0;
  // Leaves the player for the home screen.
  virtual void go_home() = 0;
  // The home screen may follow soon (the go-home dialog is up), or not after all.
  virtual void home_may_follow(bool likely) = 0;
  // Whether the song that ends now is the last before bedtime.
  virtual bool bedtime_due() const = 0;
  // Leaves the player for bedtime, instead of the next song.
  virtual void go_to_bed() = 0;

 protected:
  ~PlayerApp() = default;
};

}  // namespace lullabo
