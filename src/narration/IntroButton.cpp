#include "narration/IntroButton.h"

namespace cr {

void IntroButton::start() {
  myButton = gameObject().button();
  myButton.onClick([this] { pushButton(); });
  if (hiddenAtStart_) hide();
}

}  // namespace cr
