/*
 * Moves the figures' activities along from their animation states: entering, updating or leaving a
 * state writes animator parameters, which carry the progress from hook to hook. The sequence hooks
 * read "sCIdx", add one and store it on exit, so a hook that writes -1 makes the next sequence
 * begin at index 0. Timed holds share "holdTimeLeft", which is set on entry and counted down on
 * update. makeFigureHook turns a state's hook name into a new hook object.
 */
#include "figures/StateHooks.h"

#include <cstdio>
#include <type_traits>
#include <utility>

#include "platform/Platform.h"

namespace cr {

namespace {

void addOne(Animator& a, std::string_view param) { a.setInteger(param, a.getInteger(param) + 1); }

void countDown(Animator& a, std::string_view param) { a.setFloat(param, a.getFloat(param) - a.frameTime()); }

// One frame of a timed hold: true once "holdTimeLeft" is below 0.
bool holdRunOut(Animator& a) {
  // Counts before testing, and exactly 0 is not yet run out: 0.5 with frames of 0.25 gives 0.25,
  // 0, -0.25, so the third frame is the first to return true.
  countDown(a, "holdTimeLeft");
  return a.getFloat("holdTimeLeft") < 0;
}

}  // namespace

void LyingDownHook::onEnter(Animator& a) { a.setInteger("qCode", 7); }

void GestureHoldHook::onUpdate(Animator& a) { countDown(a, "holdTimeLeft"); }

void GestureNeutralHook::onEnter(Animator& a) {
  // The parameter holds the last finished step: -1 gives index 0 and "sCode" 1. The new index
  // waits in the member until onExit.
  const int i = a.getInteger("sCIdx") + 1;
  sCIdx = i;
  // Past the end (the last step did not reset the index) the step writes nothing.
  if (i < 0 || i >= static_cast<int>(sCodeArr.size())) return;
  a.setInteger("sCode", sCodeArr[i]);
  a.setFloat("holdTimeLeft", 2);
  char line[96];
  std::snprintf(line, sizeof line, "mudra sCIdx=%d sCode=%d holdTimeLeft=%g", i, a.getInteger("sCode"),
                static_cast<double>(a.getFloat("holdTimeLeft")));
  platform_.log(line);
  if (sCodeArr[i] == 8) {
    a.setInteger("qCode", 0);
    // Both copies are reset because onExit writes the member back: a 7 left there would replace
    // the parameter's -1, and the next entry would get index 8, past the end.
    sCIdx = -1;
    a.setInteger("sCIdx", -1);
  }
}

void GestureNeutralHook::onExit(Animator& a) { a.setInteger("sCIdx", sCIdx); }

void GestureOutHook::onExit(Animator& a) {
  a.setInteger("qCode", 0);
  a.setInteger("sCIdx", -1);
}

void QiGongBallHook::onExit(Animator& a) { addOne(a, "sCode"); }

void QiGongGamePreMetalHook::onEnter(Animator& a) { a.setBool("neutralState", false); }

void QiGongHoldHook::onEnter(Animator& a) {
  a.setBool("neutralState", false);
  a.setInteger("sCode", 1);
}

void QiGongHoldGameHook::onEnter(Animator& a) {
  platform_.log("enter qgHoldGame");
  a.setBool("neutralState", false);
  a.setFloat("userHold", 1);
}

// Only counts; no value is tested here, so "userHold" runs on below 0 if the state lasts longer.
void QiGongHoldGameHook::onUpdate(Animator& a) { countDown(a, "userHold"); }

void QiGongHoldGameHook::onExit(Animator& a) {
  a.setInteger("sCode", 0);
  a.setBool("neutralState", true);
}

void QiGongNeutralGameHook::onEnter(Animator&) { platform_.log("enter qgNeuGame"); }

void QiGongNeutralHook::onEnter(Animator& a) { a.setBool("neutralState", true); }

void QiGongPickUpBallHook::onEnter(Animator& a) {
  a.setInteger("qCode", 2);
  a.setFloat("holdTimeLeft", 0.7f);
}

void QiGongPickUpBallHook::onUpdate(Animator& a) {
  // Later frames of the state pass this test too, so a "qCode", "sCode" or "sit" set elsewhere
  // meanwhile is overwritten.
  if (!holdRunOut(a)) return;
  a.setInteger("qCode", 3);
  a.setInteger("sCode", 1000);
  a.setBool("sit", false);
}

void QiGongPutBallDownHook::onEnter(Animator& a) { a.setFloat("holdTimeLeft", 0.8f); }

void QiGongPutBallDownHook::onUpdate(Animator& a) {
  if (holdRunOut(a)) a.setBool("sit", true);
}

// Added on exit because the branch in onUpdate can run on many frames and would add one each time.
void QiGongPutBallDownHook::onExit(Animator& a) { addOne(a, "sCode"); }

void QiGongSitBackDownHook::onEnter(Animator& a) {
  a.setInteger("sCIdx", -1);
  a.setFloat("holdTimeLeft", 2);
  a.setInteger("sCode", 0);
  a.setInteger("qCode", 10);
}

void QiGongStandUpHook::onEnter(Animator& a) { a.setFloat("holdTimeLeft", 0.7f); }

void QiGongStandUpHook::onUpdate(Animator& a) {
  if (holdRunOut(a)) a.setBool("sit", false);
}

void QiGongStartGameHook::onEnter(Animator& a) {
  platform_.log("enter qgStartGame");
  a.setInteger("qCode", 999);
}

void StepCycleNeutralHook::onEnter(Animator& a) {
  // This index lives in the hook object, so resetting "sCIdx" does not touch it. It starts at -1,
  // and after 2 it reaches 3, the array's size, and wraps to 0.
  sreCIdx += 1;
  if (sreCIdx >= static_cast<int>(sreCodeArr.size())) sreCIdx = 0;
  a.setInteger("sreCode", sreCodeArr[sreCIdx]);
  a.setFloat("holdTimeLeft", 0.5f);
}

void StepCycleNextHook::onExit(Animator& a) { addOne(a, "sreCode"); }

void StepCycleReorgHook::onExit(Animator& a) { a.setBool("reorg", false); }

void YogaNeutralHook::onEnter(Animator& a) {
  const int i = a.getInteger("sCIdx") + 1;
  sCIdx = i;
  // Past the sixth step "sCode" keeps its value while the index runs on.
  if (i >= 0 && i < static_cast<int>(sCodeArr.size())) a.setInteger("sCode", sCodeArr[i]);
}

void YogaNeutralHook::onExit(Animator& a) { a.setInteger("sCIdx", sCIdx); }

void YogaSetupHook::onEnter(Animator& a) {
  // The gesture sequence uses the same parameter, so its index must be cleared here. The next
  // YogaNeutralHook entry then takes index 0 and replaces the -2 with 5.
  a.setInteger("sCIdx", -1);
  a.setInteger("sCode", -2);
  a.setInteger("qCode", 3);
}

namespace {

template <class Hook>
Owned<StateHook> make(Platform& p) {
  // Chosen at compile time from the hook's constructor, so the table needs no mark for hooks that
  // log.
  if constexpr (std::is_constructible_v<Hook, Platform&>)
    return makeOwned<Hook>(p);  // the hooks that write diagnostic lines
  else
    return makeOwned<Hook>();
}

using Maker = Owned<StateHook> (*)(Platform&);
// Names are matched exactly, including case: "QgNeuGame" and "SreNext" start with a capital,
// unlike the others.
constexpr std::pair<std::string_view, Maker> kHooks[] = {
    {"lyingDown", &make<LyingDownHook>},
    {"mudHold", &make<GestureHoldHook>},
    {"mudNeutral", &make<GestureNeutralHook>},
    {"mudOut", &make<GestureOutHook>},
    {"qgBall", &make<QiGongBallHook>},
    {"qgBallSetup", &make<QiGongBallSetupHook>},
    {"qgGamePreMetal", &make<QiGongGamePreMetalHook>},
    {"qgHold", &make<QiGongHoldHook>},
    {"qgHoldGame", &make<QiGongHoldGameHook>},
    {"QgNeuGame", &make<QiGongNeutralGameHook>},
    {"qgNeutral", &make<QiGongNeutralHook>},
    {"qgPickUpBall", &make<QiGongPickUpBallHook>},
    {"qgPutBallDown", &make<QiGongPutBallDownHook>},
    {"qgSitBackDown", &make<QiGongSitBackDownHook>},
    {"qgStandUp", &make<QiGongStandUpHook>},
    {"qgStartGame", &make<QiGongStartGameHook>},
    {"sreNeutral", &make<StepCycleNeutralHook>},
    {"SreNext", &make<StepCycleNextHook>},
    {"sreReorg", &make<StepCycleReorgHook>},
    {"wrHold", &make<YogaHoldHook>},
    {"wrNeu", &make<YogaNeutralHook>},
    {"wrSetup", &make<YogaSetupHook>},
};

}  // namespace

Owned<StateHook> makeFigureHook(std::string_view name, Platform& p) {
  for (const auto& [hookName, maker] : kHooks)
    if (hookName == name) return maker(p);
  return nullptr;
}

}  // namespace cr
