#include "narration/SoundButton.h"

#include "narration/Narrator.h"

namespace cr {

void SoundButton::start() {
  // Among the options on screen, not parked outside it (where nobody could reach it).
  takeParts(gameObject(), [this] { pushButton(); });
  hide();
}

void SoundButton::pushButton() {
  soundOn = !soundOn;
  showState();
  if (soundOn)
    app.narrator.playMusic();
  else
    app.narrator.stopMusic();
}

void SoundButton::showState() { text_.setText(soundOn ? "Extra Guidance: On" : "Extra Guidance: Off"); }

}  // namespace cr
