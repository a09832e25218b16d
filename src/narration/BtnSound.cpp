#include "narration/BtnSound.h"

#include "narration/Explain.h"
#include "narration/NarrationParts.h"

namespace cr {

void BtnSound::start() {
  // Among the options on screen, not parked outside it (where nobody could reach it).
  takeParts(gameObject(), [this] { pushButton(); });
  hide();
}

void BtnSound::pushButton() {
  soundOn = !soundOn;
  showState();
  if (soundOn)
    app.explain.playMusic();
  else
    app.explain.stopMusic();
}

void BtnSound::showState() { myText.setText(soundOn ? "Extra Guidance: On" : "Extra Guidance: Off"); }

}  // namespace cr
