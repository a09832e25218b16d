// Stub: fields and operations that other components already use; filled in by its own subsystem.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Math.h"

namespace cr {

class BtnRoutine : public Component {
 public:
  explicit BtnRoutine(App& app) : Component(app, "BtnRoutine") {}
  void start() {}
  void update() {}
  bool doingRoutineIntro = false;
  bool doingRoutine = false;
  bool doingFlow = false;
  bool doingTimer = false;
  bool doingVideo = false;
  void doRoutineExercise() {}
  void doNextExercise() {}
};

}  // namespace cr
