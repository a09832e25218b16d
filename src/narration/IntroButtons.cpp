// What each introduction button does when clicked.
#include "narration/BtnInstructions.h"
#include "narration/BtnIntro.h"
#include "narration/BtnIntroClose.h"
#include "narration/BtnIntroDescrClose.h"
#include "narration/BtnNext.h"
#include "narration/Explain.h"
#include "narration/NarrationParts.h"

namespace cr {

void BtnIntroClose::pushButton() { app.explain.stopIntro(); }
void BtnIntroDescrClose::pushButton() { app.btnIntro.hidePanel(); }
void BtnInstructions::pushButton() { app.explain.sayInstructions(); }
void BtnNext::pushButton() { app.explain.showOrDoNext(); }

}  // namespace cr
