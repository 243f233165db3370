// The tap-sound bank: the sound effects of the scene on show, named by their
// place in the scene's list counted from 1. While a sound plays, the clip it
// was played for ignores taps; when the sound ends, that clip reacts again.
// Every channel started is kept, so a scene change, the end of a song or a
// pause can silence them all. A sound that a pause cut short never ends, so
// its clip takes taps again when play resumes (nothing plays the rest of the
// sound, and a clip that waited out a sound nobody hears would look dead).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display_object.h"
#include "platform/lifetime.h"
#include "platform/sound.h"

namespace lullabo {

class SoundClass_Final {
 public:
  explicit SoundClass_Final(Audio& audio) : audio_(audio) {}

  // Loads the stems of a scene, in order; sound k is the k-th stem that could
  // be opened. The bank keeps the very list it is given: muteAll empties it.
  void set_Sound_Load(std::vector<std::string>& stems);
  // Plays sound `index` for `clip` `times` passes in a row; the clip ignores
  // taps until that channel ends (a stopped channel never ends).
  void _clipPlayonTap_Sound(DisplayObject* clip, int index, int times = 1);
  // Stops every channel and forgets the list: no index names a sound until the next list.
  void muteAll();
  // Stops every channel; the list stays, so cues sound again as soon as the scene runs.
  // The clips whose sounds it cut short are kept for resumeSound.
  void stopSound();
  // Play goes on after stopSound: every clip whose sound it cut short takes taps again.
  void resumeSound();

  static std::string sound_path(const std::string& stem) { return "sounds/" + stem + ".mp3"; }

  std::vector<std::string>* _soundsArr = nullptr;
  std::vector<SoundPtr> myVector;
  SoundPtr sound;
  std::vector<ChannelPtr> _soundChnl;
  ChannelPtr soundchnl;
  std::weak_ptr<DisplayObject> _clip;
  int _sndIndex = 0;
  int _multiTimes = 1;

 private:
  void sound_completed(const std::weak_ptr<DisplayObject>& clip);
  // Stops every channel; returns the clips of those that had not ended.
  std::vector<std::weak_ptr<DisplayObject>> stop_channels();

  Audio& audio_;
  std::vector<std::weak_ptr<DisplayObject>> channel_clips_;  // the clip given with each of _soundChnl
  std::vector<std::weak_ptr<DisplayObject>> cut_short_;      // by stopSound, until resumeSound
  Lifetime lifetime_;
};

}  // namespace lullabo
