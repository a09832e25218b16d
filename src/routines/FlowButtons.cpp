#include "routines/FlowButtons.h"

#include "routines/RoutineParts.h"
#include "routines/BtnRoutine.h"

namespace cr {

void FlowButton::pushButton() { app.btnRoutine.startFlow(); }

}  // namespace cr
