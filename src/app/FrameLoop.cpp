/*
 * Moves the clock first and steps the App last, so components meet the frame's input already
 * applied.
 */
#include "app/FrameLoop.h"

#include "app/App.h"
#include "app/Script.h"

namespace cr {

void runFrame(App& app, float unscaledSeconds, FrameInput* input, ScriptPlayer* script) {
  Platform& p = app.platform;
  app.beginFrame(unscaledSeconds);
  if (input) input->gather(p);
  p.ui.apply(p);
  if (script) script->apply(p, p.time.unscaledTime());
  app.step();
}

}  // namespace cr
