// The sound button: turns the optional clips (ideas, exercise and pose announcements) on and off.
// It is one of the options, shown and hidden with them; the direction input turns the sound on at
// its start-up.
#pragma once

#include "environment/LabelledButton.h"
#include "platform/Component.h"

namespace cr {

class Narrator;

class SoundButton : public Component, public LabelledButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), narrator(s.narrator) {}
    Narrator& narrator;
  };

 protected:
  Uses app;

 public:
  explicit SoundButton(const Uses& app) : Component(app, "BtnSound"), app(app) {}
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
