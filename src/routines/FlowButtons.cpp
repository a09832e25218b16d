/*
 * Hands a press of whichever flow button to the one shared BtnRoutine.
 */
#include "routines/FlowButtons.h"

#include "app/App.h"
#include "routines/BtnRoutine.h"

namespace cr {

void FlowButton::pushButton() { app.btnRoutine.startFlow(); }

}  // namespace cr
