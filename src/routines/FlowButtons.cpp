#include "routines/FlowButtons.h"

#include "routines/BtnRoutine.h"
#include "routines/RoutineParts.h"

namespace cr {

void FlowButton::pushButton() { app.btnRoutine.startFlow(); }

}  // namespace cr
