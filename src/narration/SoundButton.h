// The sound button: turns the optional clips (ideas, exercise and pose announcements) on and off.
// It is one of the options, shown and hidden with them; the direction input turns the sound on at
// its start-up.
#pragma once

#include "environment/LabelledButton.h"
#include "narration/NarrationParts.h"

namespace cr {

class SoundButton : public NarrationComponent, public LabelledButton {
 public:
  explicit SoundButton(NarrationParts& app) : NarrationComponent(app, "BtnSound") {}
  void start();
  // Flips soundOn; turning it off also stops the music player.
  void pushButton();
  // The label says whether the optional clips are on.
  void showState();
  // show() and hide() come from LabelledButton.

  bool guidanceOn() const { return soundOn; }  // gates the idea and exercise clips
  void setGuidance(bool on) { soundOn = on; }

 private:
  bool soundOn = false;
};

}  // namespace cr
