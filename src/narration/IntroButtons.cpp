// What each introduction button does when clicked.
#include "narration/InstructionsButton.h"
#include "narration/IntroDescription.h"
#include "narration/IntroCloseButton.h"
#include "narration/DescriptionCloseButton.h"
#include "narration/PanelNextButton.h"
#include "narration/Narrator.h"

namespace cr {

void IntroCloseButton::pushButton() { app.narrator.stopIntro(); }
// hidePanel also brings the introduction back, stops the voice player and hides this very button.
void DescriptionCloseButton::pushButton() { app.introDescription.hidePanel(); }
// sayInstructions stops the note and introduction sounds first, so a second click restarts the
// clip instead of overlapping it.
void InstructionsButton::pushButton() { app.narrator.sayInstructions(); }
void PanelNextButton::pushButton() { app.narrator.showOrDoNext(); }

}  // namespace cr
