#include "routines/FlowButtons.h"

#include "routines/RoutineRunner.h"
#include "routines/RoutineParts.h"

namespace cr {

void FlowButton::pushButton() { app.routines.startFlow(); }

}  // namespace cr
