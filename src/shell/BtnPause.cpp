/*
 * Toggles between running and held: time scale and audio change together, and the label names what
 * the next press will do. resume() goes through the same toggle, but only while paused.
 */
#include "shell/BtnPause.h"

#include "shell/ShellParts.h"

namespace cr {

void BtnPause::start() {
  bindButton([this] { pushButton(); });
  myText = gameObject().child(0).text();
  hide();
}

void BtnPause::pushButton() {
  if (isPaused) {
    isPaused = false;
    app.platform.time.setTimeScale(1);
    app.platform.scene.holdAudio(false);
    myText.setText("Pause");
  } else {
    isPaused = true;
    app.platform.time.setTimeScale(0);
    app.platform.scene.holdAudio(true);  // every sound waits where it is
    myText.setText("Resume");
  }
}

void BtnPause::resume() {
  if (isPaused) pushButton();
}

}  // namespace cr
