/*
 * Wires the cancel button's press to the routine's stop.
 */
#include "routines/BtnRtnCancel.h"

#include "routines/BtnRoutine.h"
#include "routines/RoutineParts.h"

namespace cr {

void BtnRtnCancel::start() {
  bindButton([this] { pushButton(); });
  myText = childText();
}

// While doingTimer is set, stopRoutine ends without changing the posture or the view.
void BtnRtnCancel::pushButton() { app.btnRoutine.stopRoutine(4); }

}  // namespace cr
