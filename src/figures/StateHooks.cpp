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
  countDown(a, "holdTimeLeft");
  return a.getFloat("holdTimeLeft") < 0;
}

}  // namespace

void lyingDown::onEnter(Animator& a) { a.setInteger("qCode", 7); }

void mudHold::onUpdate(Animator& a) { countDown(a, "holdTimeLeft"); }

void mudNeutral::onEnter(Animator& a) {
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
    sCIdx = -1;
    a.setInteger("sCIdx", -1);
  }
}

void mudNeutral::onExit(Animator& a) { a.setInteger("sCIdx", sCIdx); }

void mudOut::onExit(Animator& a) {
  a.setInteger("qCode", 0);
  a.setInteger("sCIdx", -1);
}

void qgBall::onExit(Animator& a) { addOne(a, "sCode"); }

void qgGamePreMetal::onEnter(Animator& a) { a.setBool("neutralState", false); }

void qgHold::onEnter(Animator& a) {
  a.setBool("neutralState", false);
  a.setInteger("sCode", 1);
}

void qgHoldGame::onEnter(Animator& a) {
  platform_.log("enter qgHoldGame");
  a.setBool("neutralState", false);
  a.setFloat("userHold", 1);
}

void qgHoldGame::onUpdate(Animator& a) { countDown(a, "userHold"); }

void qgHoldGame::onExit(Animator& a) {
  a.setInteger("sCode", 0);
  a.setBool("neutralState", true);
}

void QgNeuGame::onEnter(Animator&) { platform_.log("enter qgNeuGame"); }

void qgNeutral::onEnter(Animator& a) { a.setBool("neutralState", true); }

void qgPickUpBall::onEnter(Animator& a) {
  a.setInteger("qCode", 2);
  a.setFloat("holdTimeLeft", 0.7f);
}

void qgPickUpBall::onUpdate(Animator& a) {
  if (!holdRunOut(a)) return;
  a.setInteger("qCode", 3);
  a.setInteger("sCode", 1000);
  a.setBool("sit", false);
}

void qgPutBallDown::onEnter(Animator& a) { a.setFloat("holdTimeLeft", 0.8f); }

void qgPutBallDown::onUpdate(Animator& a) {
  if (holdRunOut(a)) a.setBool("sit", true);
}

void qgPutBallDown::onExit(Animator& a) { addOne(a, "sCode"); }

void qgSitBackDown::onEnter(Animator& a) {
  a.setInteger("sCIdx", -1);
  a.setFloat("holdTimeLeft", 2);
  a.setInteger("sCode", 0);
  a.setInteger("qCode", 10);
}

void qgStandUp::onEnter(Animator& a) { a.setFloat("holdTimeLeft", 0.7f); }

void qgStandUp::onUpdate(Animator& a) {
  if (holdRunOut(a)) a.setBool("sit", false);
}

void qgStartGame::onEnter(Animator& a) {
  platform_.log("enter qgStartGame");
  a.setInteger("qCode", 999);
}

void sreNeutral::onEnter(Animator& a) {
  sreCIdx += 1;
  if (sreCIdx >= static_cast<int>(sreCodeArr.size())) sreCIdx = 0;
  a.setInteger("sreCode", sreCodeArr[sreCIdx]);
  a.setFloat("holdTimeLeft", 0.5f);
}

void SreNext::onExit(Animator& a) { addOne(a, "sreCode"); }

void sreReorg::onExit(Animator& a) { a.setBool("reorg", false); }

void wrNeu::onEnter(Animator& a) {
  const int i = a.getInteger("sCIdx") + 1;
  sCIdx = i;
  // Past the sixth step "sCode" keeps its value while the index runs on.
  if (i >= 0 && i < static_cast<int>(sCodeArr.size())) a.setInteger("sCode", sCodeArr[i]);
}

void wrNeu::onExit(Animator& a) { a.setInteger("sCIdx", sCIdx); }

void wrSetup::onEnter(Animator& a) {
  a.setInteger("sCIdx", -1);
  a.setInteger("sCode", -2);
  a.setInteger("qCode", 3);
}

namespace {

template <class Hook>
Owned<StateHook> make(Platform& p) {
  if constexpr (std::is_constructible_v<Hook, Platform&>)
    return makeOwned<Hook>(p);  // the hooks that write diagnostic lines
  else
    return makeOwned<Hook>();
}

using Maker = Owned<StateHook> (*)(Platform&);
constexpr std::pair<std::string_view, Maker> kHooks[] = {
    {"lyingDown", &make<lyingDown>},
    {"mudHold", &make<mudHold>},
    {"mudNeutral", &make<mudNeutral>},
    {"mudOut", &make<mudOut>},
    {"qgBall", &make<qgBall>},
    {"qgBallSetup", &make<qgBallSetup>},
    {"qgGamePreMetal", &make<qgGamePreMetal>},
    {"qgHold", &make<qgHold>},
    {"qgHoldGame", &make<qgHoldGame>},
    {"QgNeuGame", &make<QgNeuGame>},
    {"qgNeutral", &make<qgNeutral>},
    {"qgPickUpBall", &make<qgPickUpBall>},
    {"qgPutBallDown", &make<qgPutBallDown>},
    {"qgSitBackDown", &make<qgSitBackDown>},
    {"qgStandUp", &make<qgStandUp>},
    {"qgStartGame", &make<qgStartGame>},
    {"sreNeutral", &make<sreNeutral>},
    {"SreNext", &make<SreNext>},
    {"sreReorg", &make<sreReorg>},
    {"wrHold", &make<wrHold>},
    {"wrNeu", &make<wrNeu>},
    {"wrSetup", &make<wrSetup>},
};

}  // namespace

Owned<StateHook> makeFigureHook(std::string_view name, Platform& p) {
  for (const auto& [hookName, maker] : kHooks)
    if (hookName == name) return maker(p);
  return nullptr;
}

}  // namespace cr
