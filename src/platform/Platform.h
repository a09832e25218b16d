// The services every component reaches through `app.platform`: the scene, time, random numbers,
// input, application services, resources, the trace and the diagnostic log. Nothing here reads a
// clock or touches the machine; the headless runner and the desktop runtime drive it.
#pragma once

#include <string_view>

#include "platform/Animator.h"
#include "platform/Callback.h"
#include "platform/Input.h"
#include "platform/Journal.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Trace.h"
#include "platform/UiModel.h"

namespace cr {

class Platform {
 public:
  Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Scene scene;
  Time time;
  Random random;
  Input input;
  Services services;
  Resources resources;
  Trace trace;
  // The UI's interaction model over the scene's canvas: pointer, keys and controller in, the
  // layout for a drawer out.
  UiModel ui;

  // Diagnostic lines: to the log sink and the trace; never to the user.
  void log(std::string_view line);
  // A line about the machine rather than the run (a reading of a clock): to the log sink alone, so
  // that the trace of a repeatable run repeats.
  void logMachine(std::string_view line) {
    if (logSink_) logSink_(line);
  }
  void setLogSink(Callback<void(std::string_view)> sink) { logSink_ = std::move(sink); }

 private:
  Callback<void(std::string_view)> logSink_;
};

}  // namespace cr
