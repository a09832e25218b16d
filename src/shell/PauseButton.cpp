/*
 * Switches the pause flag, the time scale and the held audio in one toggle, so the three change in
 * step; the label names what the next press will do.
 */
#include "shell/PauseButton.h"


namespace cr {

void PauseButton::start() {
  bindButton([this] { pushButton(); });
  text_ = gameObject().child(0).text();
  hide();
}

void PauseButton::pushButton() {
  if (isPaused) {
    isPaused = false;
    app.platform.time.setTimeScale(1);
    app.platform.scene.holdAudio(false);
    text_.setText("Pause");
  } else {
    isPaused = true;
    app.platform.time.setTimeScale(0);
    app.platform.scene.holdAudio(true);  // every sound waits where it is
    text_.setText("Resume");
  }
}

void PauseButton::resume() {
  if (isPaused) pushButton();
}

}  // namespace cr
