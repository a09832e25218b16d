// The plane shown behind a video; it has no behaviour of its own.
#pragma once

#include "routines/RoutineParts.h"

namespace cr {

class myBehindVideoPlane : public RoutineComponent {
 public:
  explicit myBehindVideoPlane(RoutineParts& app) : RoutineComponent(app, "myBehindVideoPlane") {}
};

}  // namespace cr
