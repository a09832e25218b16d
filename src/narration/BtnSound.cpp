#include "narration/BtnSound.h"

#include "app/App.h"
#include "narration/Explain.h"

namespace cr {

void BtnSound::start() {
  myButton = gameObject().button();
  myButton.onClick([this] { pushButton(); });
  // Out of sight but still active, so the button keeps working for whoever presses it.
  Node self = gameObject();
  const Vector3 p = self.position();
  self.setPosition({10000.0f, p.y, p.z});
}

void BtnSound::pushButton() {
  soundOn = !soundOn;
  if (soundOn)
    app.explain.playMusic();
  else
    app.explain.stopMusic();
}

}  // namespace cr
