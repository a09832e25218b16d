// The routines' parts (routines, sleep timer, flow, movie): what a component of this layer may reach, over
// the parts of the layers below.
#pragma once

#include "components/Component.h"
#include "narration/NarrationParts.h"

namespace cr {

class RoutineRunner;
class ExerciseDropdown;
class TimerHoursDropdown;
class TimerMinutesDropdown;
class TimerStartButton;
class TimerCancelButton;
class FlowRoutineEntry;
class FlowYesButton;
class FlowNoButton;
class VideoStartButton;
class VideoStopButton;
class SleepTimerEntry;
class GuidedRoutineEntry;
class RoutineCycleCounter;

struct RoutineParts : NarrationParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  RoutineParts(const FloorParts& floor, Storage& s)
      : NarrationParts(floor, s),
        routines(s.routines),
        exerciseDropdown(s.exerciseDropdown),
        timerHours(s.timerHours),
        timerMinutes(s.timerMinutes),
        timerStartButton(s.timerStartButton),
        timerCancelButton(s.timerCancelButton),
        flowEntry(s.flowEntry),
        flowYes(s.flowYes),
        flowNo(s.flowNo),
        videoStart(s.videoStart),
        videoStop(s.videoStop),
        sleepTimerEntry(s.sleepTimerEntry),
        guidedRoutineEntry(s.guidedRoutineEntry),
        routineCycleCounter(s.routineCycleCounter) {}

  RoutineRunner& routines;
  ExerciseDropdown& exerciseDropdown;
  TimerHoursDropdown& timerHours;
  TimerMinutesDropdown& timerMinutes;
  TimerStartButton& timerStartButton;
  TimerCancelButton& timerCancelButton;
  FlowRoutineEntry& flowEntry;
  FlowYesButton& flowYes;
  FlowNoButton& flowNo;
  VideoStartButton& videoStart;
  VideoStopButton& videoStop;
  SleepTimerEntry& sleepTimerEntry;
  GuidedRoutineEntry& guidedRoutineEntry;
  RoutineCycleCounter& routineCycleCounter;
};

using RoutineComponent = LayerComponent<RoutineParts>;

}  // namespace cr
