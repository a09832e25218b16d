// The plane shown behind a video; it has no behaviour of its own.
#pragma once

#include "routines/RoutineParts.h"

namespace cr {

class VideoBackdrop : public RoutineComponent {
 public:
  explicit VideoBackdrop(RoutineParts& app) : RoutineComponent(app, "myBehindVideoPlane") {}
};

}  // namespace cr
