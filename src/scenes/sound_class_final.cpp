/*
 * Keeps loaded sounds in myVector and started channels in _soundChnl. Playing first blocks the
 * clip's taps, then starts the channel, whose completion frees the clip through a weak reference.
 * Both silencing calls share stop_channels; muteAll also empties the caller's list, so that vector
 * must outlive its use here.
 */
#include "scenes/sound_class_final.h"

#include "platform/debug.h"

namespace lullabo {

void SoundClass_Final::set_Sound_Load(std::vector<std::string>& stems) {
  myVector.clear();
  _soundsArr = &stems;
  for (const std::string& stem : stems) {
    sound = audio_.load(sound_path(stem));
    // A stem that fails to load takes no place: of a, b, c without b, index 2 is c.
    if (!sound) {
      debug_line(stem + " not found");
      continue;
    }
    myVector.push_back(sound);
  }
}

void SoundClass_Final::_clipPlayonTap_Sound(DisplayObject* clip, int index, int times) {
  if (!clip) return;
  clip->set_mouse_enabled(false);
  _clip = clip->weak_from_this();
  _sndIndex = index;
  _multiTimes = times;
  if (index < 1 || index > int(myVector.size())) return;  // names no sound of the current list
  soundchnl = myVector[index - 1]->play(0, times);
  if (!soundchnl) return;
  _soundChnl.push_back(soundchnl);
  // owner is this call's clip; by completion _clip may name a later one.
  soundchnl->on_complete(lifetime_.guard([this, owner = _clip] { sound_completed(owner); }));
}

void SoundClass_Final::sound_completed(const std::weak_ptr<DisplayObject>& clip) {
  if (DisplayPtr c = clip.lock()) c->set_mouse_enabled(true);
  debug_line("Sound Completed Calling " + std::to_string(_soundChnl.size()));
}

void SoundClass_Final::stop_channels() {
  for (ChannelPtr& channel : _soundChnl) {
    if (!channel) continue;
    channel->stop();
    channel.reset();
    debug_line("Removing");
  }
  _soundChnl.clear();
}

void SoundClass_Final::muteAll() {
  stop_channels();
  sound.reset();
  if (_soundsArr) _soundsArr->clear();
  myVector.clear();
}

void SoundClass_Final::stopSound() { stop_channels(); }

}  // namespace lullabo
