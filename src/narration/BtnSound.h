// The sound button: turns the optional clips (ideas, exercise and pose announcements) on and off.
// It sits outside the screen; the direction input turns the sound on at its start-up.
#pragma once

#include "app/Component.h"

namespace cr {

class BtnSound : public Component {
 public:
  explicit BtnSound(App& app) : Component(app, "BtnSound") {}
  void start();
  // Flips soundOn; turning it off also stops the music player.
  void pushButton();

  Button myButton;
  bool soundOn = false;  // gates the idea and exercise clips
};

}  // namespace cr
