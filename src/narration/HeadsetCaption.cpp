#include "narration/HeadsetCaption.h"

#include "narration/Narrator.h"

namespace cr {

void HeadsetCaption::start() { text_ = gameObject().text(); }

// Text::setText leaves an unchanged string alone, so a steady caption costs a comparison a frame.
void HeadsetCaption::update() { text_.setText(app.narrator.caption().text()); }

}  // namespace cr
