/*
 * Holds the one press handler that the entry, yes and no buttons inherit.
 */
#include "routines/FlowButtons.h"

#include "routines/RoutineRunner.h"

namespace cr {

void FlowButton::pushButton() { app.routines.startFlow(); }

}  // namespace cr
