/*
 * Routes the button's click to the virtual pushButton, so each derived button supplies its own
 * operation.
 */
#include "narration/IntroButton.h"

namespace cr {

void IntroButton::start() {
  button_ = gameObject().button();
  button_.onClick([this] { pushButton(); });
  if (hiddenAtStart_) hide();
}

}  // namespace cr
