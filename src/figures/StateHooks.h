// The hooks of the figures' animation states. Each hook object belongs to one state of one figure's
// animator and moves the activity along through the animator's parameters ("qCode", "sCode", "sit",
// "neutralState", "userHold", "holdTimeLeft", "sCIdx", "sreCode", "reorg"), writing to whichever
// animator runs the state. The figures' animator graph names the hooks of each state; the drivers
// make them with makeFigureHook.
//
// Timed holds count "holdTimeLeft" down by the frame time each frame and, once it is below 0, act
// on every later frame of the state as well.
#pragma once

#include <array>
#include <string_view>

#include "platform/Animator.h"
#include "platform/Owned.h"

namespace cr {

class Platform;

// "qCode" = 7 on entry.
class LyingDownHook : public StateHook {
 public:
  void onEnter(Animator& a) override;
};

// Counts "holdTimeLeft" down.
class GestureHoldHook : public StateHook {
 public:
  void onUpdate(Animator& a) override;
};

// One step of the hand-gesture sequence on entry; the index goes back to "sCIdx" on exit.
class GestureNeutralHook : public StateHook {
 public:
  explicit GestureNeutralHook(Platform& p) : platform_(p) {}
  void onEnter(Animator& a) override;
  void onExit(Animator& a) override;

 private:
  std::array<int, 8> sCodeArr{1, 2, 3, 4, 5, 6, 7, 8};
  int sCIdx = 0;
  Platform& platform_;
};

// Leaves the gesture sequence: "qCode" = 0, "sCIdx" = -1 on exit.
class GestureOutHook : public StateHook {
 public:
  void onExit(Animator& a) override;
};

// "sCode" += 1 on exit.
class QiGongBallHook : public StateHook {
 public:
  void onExit(Animator& a) override;
};

// The ball is set up; nothing to write.
class QiGongBallSetupHook : public StateHook {};

// "neutralState" = false on entry.
class QiGongGamePreMetalHook : public StateHook {
 public:
  void onEnter(Animator& a) override;
};

// "neutralState" = false, "sCode" = 1 on entry.
class QiGongHoldHook : public StateHook {
 public:
  void onEnter(Animator& a) override;
};

// A hold of the game: "userHold" from 1 down by the frame time; on exit "sCode" = 0 and the
// neutral state again.
class QiGongHoldGameHook : public StateHook {
 public:
  explicit QiGongHoldGameHook(Platform& p) : platform_(p) {}
  void onEnter(Animator& a) override;
  void onUpdate(Animator& a) override;
  void onExit(Animator& a) override;

 private:
  Platform& platform_;
};

// Logs its entry.
class QiGongNeutralGameHook : public StateHook {
 public:
  explicit QiGongNeutralGameHook(Platform& p) : platform_(p) {}
  void onEnter(Animator& a) override;

 private:
  Platform& platform_;
};

// "neutralState" = true on entry: waiting for the next direction.
class QiGongNeutralHook : public StateHook {
 public:
  void onEnter(Animator& a) override;
};

// Picking up the ball ("qCode" 2); after a 0.7 s hold the ball is up: "qCode" 3, "sCode" 1000,
// "sit" false.
class QiGongPickUpBallHook : public StateHook {
 public:
  void onEnter(Animator& a) override;
  void onUpdate(Animator& a) override;
};

// Putting the ball down; after a 0.8 s hold "sit" is true. "sCode" += 1 on exit.
class QiGongPutBallDownHook : public StateHook {
 public:
  void onEnter(Animator& a) override;
  void onUpdate(Animator& a) override;
  void onExit(Animator& a) override;
};

// The game is over: the sequence restarts ("sCIdx" -1), "holdTimeLeft" 2, "sCode" 0, standing.
class QiGongSitBackDownHook : public StateHook {
 public:
  void onEnter(Animator& a) override;
};

// After a 0.7 s hold "sit" is false.
class QiGongStandUpHook : public StateHook {
 public:
  void onEnter(Animator& a) override;
  void onUpdate(Animator& a) override;
};

// The qi gong game starts: "qCode" 999.
class QiGongStartGameHook : public StateHook {
 public:
  explicit QiGongStartGameHook(Platform& p) : platform_(p) {}
  void onEnter(Animator& a) override;

 private:
  Platform& platform_;
};

// One step of the three-step cycle on entry ("sreCode" 0, 1, 2, 0, ...), "holdTimeLeft" 0.5.
class StepCycleNeutralHook : public StateHook {
 public:
  void onEnter(Animator& a) override;

 private:
  std::array<int, 3> sreCodeArr{0, 1, 2};
  int sreCIdx = -1;
};

// "sreCode" += 1 on exit.
class StepCycleNextHook : public StateHook {
 public:
  void onExit(Animator& a) override;
};

// Clears "reorg" on exit.
class StepCycleReorgHook : public StateHook {
 public:
  void onExit(Animator& a) override;
};

// A held step of the second sequence; nothing to write.
class YogaHoldHook : public StateHook {};

// One step of the second sequence on entry (5, 4, 3, 2, 1, 6, then it stays at its last step);
// the index goes back to "sCIdx" on exit.
class YogaNeutralHook : public StateHook {
 public:
  void onEnter(Animator& a) override;
  void onExit(Animator& a) override;

 private:
  std::array<int, 6> sCodeArr{5, 4, 3, 2, 1, 6};
  int sCIdx = 0;
};

// Sets the second sequence up: "sCIdx" -1, "sCode" -2, "qCode" 3.
class YogaSetupHook : public StateHook {
 public:
  void onEnter(Animator& a) override;
};

// The hook of that class name for one state of one figure; empty for an unknown name.
Owned<StateHook> makeFigureHook(std::string_view name, Platform& p);

}  // namespace cr
