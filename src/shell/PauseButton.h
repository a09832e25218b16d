// The pause button and the program-wide pause flag. While paused the chakra cycle and the room
// cube skip their per-frame work, and the time scale is 0, so every frame-time count stands still;
// every sound is held where it is, and Resume lets it go on from there.
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class PauseButton : public ButtonComponent {
 public:
  explicit PauseButton(const Uses& app) : ButtonComponent(app, "BtnPause") {}
  void start();

  void pushButton();  // toggles the pause, the time scale and the label
  void resume();      // ends a pause; does nothing when not paused
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }

  bool paused() const { return isPaused; }  // read by the chakra cycle and the room cube every frame
  Text label() const { return text_; }    // the text of the button's first child

 private:
  Text text_;
  bool isPaused = false;
};

}  // namespace cr
