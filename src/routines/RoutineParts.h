// The routines' parts (routines, sleep timer, flow, movie): what a component of this layer may reach, over
// the parts of the layers below.
#pragma once

#include "components/Component.h"
#include "narration/NarrationParts.h"

namespace cr {

class BtnRoutine;
class DdownRoutine;
class DdownHours;
class DdownMins;
class BtnStartRoutine;
class BtnRtnCancel;
class BtnStartFlow;
class BtnYes;
class BtnNo;
class StartMovie;
class StopMovie;
class myBehindVideoPlane;
class BtnSleepTimer;
class BtnGuidedRoutine;
class RoutineCycleCounter;

struct RoutineParts : NarrationParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  RoutineParts(const FloorParts& floor, Storage& s)
      : NarrationParts(floor, s),
        btnRoutine(s.btnRoutine),
        ddownRoutine(s.ddownRoutine),
        ddownHours(s.ddownHours),
        ddownMins(s.ddownMins),
        btnStartRoutine(s.btnStartRoutine),
        btnRtnCancel(s.btnRtnCancel),
        btnStartFlow(s.btnStartFlow),
        btnYes(s.btnYes),
        btnNo(s.btnNo),
        startMovie(s.startMovie),
        stopMovie(s.stopMovie),
        myBehindVideoPlane(s.myBehindVideoPlane),
        btnSleepTimer(s.btnSleepTimer),
        btnGuidedRoutine(s.btnGuidedRoutine),
        routineCycleCounter(s.routineCycleCounter) {}

  BtnRoutine& btnRoutine;
  DdownRoutine& ddownRoutine;
  DdownHours& ddownHours;
  DdownMins& ddownMins;
  BtnStartRoutine& btnStartRoutine;
  BtnRtnCancel& btnRtnCancel;
  BtnStartFlow& btnStartFlow;
  BtnYes& btnYes;
  BtnNo& btnNo;
  StartMovie& startMovie;
  StopMovie& stopMovie;
  ::cr::myBehindVideoPlane& myBehindVideoPlane;
  BtnSleepTimer& btnSleepTimer;
  BtnGuidedRoutine& btnGuidedRoutine;
  RoutineCycleCounter& routineCycleCounter;
};

using RoutineComponent = LayerComponent<RoutineParts>;

}  // namespace cr
