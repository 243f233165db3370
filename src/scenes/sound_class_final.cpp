/*
 * Loads a scene's sounds, plays them for clips by index, and silences them together. Each started
 * channel is stored beside a weak reference to its clip, which a finished sound uses to turn taps
 * back on. A pause moves the clips of unfinished sounds to cut_short_ for resumeSound; muteAll
 * drops them.
 */
#include "scenes/sound_class_final.h"

#include "platform/debug.h"

namespace lullabo {

void SoundClass_Final::set_Sound_Load(std::vector<std::string>& stems) {
  myVector.clear();
  _soundsArr = &stems;
  for (const std::string& stem : stems) {
    sound = audio_.load(sound_path(stem));
    if (!sound) {
      debug_line(stem + " not found");
      continue;
    }
    // With stems a, b, c and b not found, index 2 names c.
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
  // These two lists grow and empty together: one index must name a channel and its clip.
  _soundChnl.push_back(soundchnl);
  channel_clips_.push_back(_clip);
  soundchnl->on_complete(lifetime_.guard([this, owner = _clip] { sound_completed(owner); }));
}

void SoundClass_Final::sound_completed(const std::weak_ptr<DisplayObject>& clip) {
  if (DisplayPtr c = clip.lock()) c->set_mouse_enabled(true);
  debug_line("Sound Completed Calling " + std::to_string(_soundChnl.size()));
}

std::vector<std::weak_ptr<DisplayObject>> SoundClass_Final::stop_channels() {
  std::vector<std::weak_ptr<DisplayObject>> cut;
  for (size_t i = 0; i < _soundChnl.size(); ++i) {
    ChannelPtr& channel = _soundChnl[i];
    if (!channel) continue;
    // Ask before stopping: a stopped channel would no longer count as cut short.
    if (channel->playing() && i < channel_clips_.size()) cut.push_back(channel_clips_[i]);
    channel->stop();
    channel.reset();
    debug_line("Removing");
  }
  _soundChnl.clear();
  channel_clips_.clear();
  return cut;
}

void SoundClass_Final::muteAll() {
  stop_channels();
  cut_short_.clear();  // the scene is left: its resting rules, or the next scene, decide
  sound.reset();
  if (_soundsArr) _soundsArr->clear();
  myVector.clear();
}

void SoundClass_Final::stopSound() {
  // Appended, not replaced, so a second pause before resuming loses no clip.
  for (std::weak_ptr<DisplayObject>& clip : stop_channels()) cut_short_.push_back(std::move(clip));
}

void SoundClass_Final::resumeSound() {
  for (const std::weak_ptr<DisplayObject>& clip : cut_short_)
    if (DisplayPtr c = clip.lock()) c->set_mouse_enabled(true);
  cut_short_.clear();
}

}  // namespace lullabo
