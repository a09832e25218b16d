// The sound button: turns the optional clips (ideas, exercise and pose announcements) on and off.
// It is one of the options, shown and hidden with them; the direction input turns the sound on at
// its start-up.
#pragma once

#include "app/Component.h"
#include "environment/LabelledButton.h"

namespace cr {

class SoundButton : public Component, public LabelledButton {
 public:
  explicit SoundButton(App& app) : Component(app, "BtnSound") {}
  void start();
  // Flips soundOn; turning it off also stops the music player.
  void pushButton();
  // The label says whether the optional clips are on.
  void showState();
  // show() and hide() come from LabelledButton.

  bool soundOn = false;  // gates the idea and exercise clips
};

}  // namespace cr
