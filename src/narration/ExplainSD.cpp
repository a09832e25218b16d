#include "narration/ExplainSD.h"

#include "app/App.h"
#include "narration/Explain.h"

namespace cr {

void ExplainSD::start() { myText = gameObject().text(); }

// Text::setText leaves an unchanged string alone, so a steady caption costs a comparison a frame.
void ExplainSD::update() { myText.setText(app.explain.caption().text()); }

}  // namespace cr
