#include "figures/PostureChoice.h"

#include <cstdio>

#include "app/App.h"
#include "chakra/CentreCycle.h"
#include "figures/ActivityCodes.h"
#include "figures/ActivityPanelButton.h"
#include "figures/FigureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "figures/DropdownParts.h"
#include "narration/Narrator.h"
#include "shell/OptionsButton.h"
#include "shell/RestartButton.h"

namespace cr {

namespace {

// What a posture number sets: its Act code and both figures' "qCode" and "sit".
struct Posture {
  int exercise;
  int qCode;
  bool sit;
};
constexpr Posture kPostures[10] = {
    {0, 0, false},
    {ActivityCodes::intro, 8, true},
    {ActivityCodes::yoga, 14, false},
    {ActivityCodes::taiChi, 13, false},
    {ActivityCodes::qiGong, 12, false},
    {ActivityCodes::walkBack, 9, false},
    {ActivityCodes::walk, 11, false},
    {ActivityCodes::stand, 10, false},
    {ActivityCodes::sit, 8, true},
    {ActivityCodes::pray, 21, false},
};

// Figure A first, "qCode" before "sit" on each.
void setFigures(App& app, int qCode, bool sit) {
  for (Animator* a : {app.mainFigure.anim, app.partnerFigure.anim})
    if (a) {
      a->setInteger("qCode", qCode);
      a->setBool("sit", sit);
    }
}

}  // namespace

void PostureChoice::start() {
  Node own = gameObject();
  image_ = own.image();
  label_ = own.child(0);
  arrow_ = own.child(1);
  dropdown_ = own.dropdown();
  dropdown_.onValueChanged([this](int v) { valueChanged(v); });
  hide();
}

void PostureChoice::valueChanged(int) {
  if (randomPosture) {
    value += app.platform.random.range(1, 4);
    if (value > 9) value -= 8;
  } else {
    value = dropdown_.value() + 1;
  }
  char line[48];
  std::snprintf(line, sizeof line, "DdownPosture.value=%d", value);
  app.platform.log(line);

  if (startedOnce)
    for (Animator* a : {app.mainFigure.anim, app.partnerFigure.anim})
      if (a) a->setInteger("sCode", 0);

  Narrator& explain = app.narrator;
  CentreCycle& chakra = app.cycle;
  explain.stillSayingPoseNames = true;
  explain.poseSaid = false;
  postureChangedtoTaiChiYogaUpBodyLowBody = false;
  chakra.qiGongRotated = false;
  if (!randomPosture) {  // a change the user made cuts the narration; random changes let it run
    explain.stopSound();
    explain.showText("");
  }

  if (value == 1) {
    if (!app.options.optionsChanged || app.restartButton.restartPressed) {
      exercise = ActivityCodes::intro;
      setFigures(app, kPostures[1].qCode, kPostures[1].sit);
      app.figureChoice.startMale();
      app.restartButton.restartPressed = false;
    }
    explain.showPanels = true;
    chakra.doingTour = false;
    chakra.deltaChakra = 0;
    chakra.chakraNum = -2;
    chakra.hideMoveButtons();
    chakra.hideOptionButtons();
    startedOnce = true;
    explain.showText("");
    // The cycle's last sway period, run out: the introduction opens on the cycle's next frame.
    chakra.chakraMode = 3;
    chakra.chakrasLeftThisMode = 2;
    chakra.timeLeft = 0;
    explain.pleaseSay(explain.instr_, explain.instr_);
  } else if (value >= 2 && value <= 9) {
    const Posture& p = kPostures[value];
    exercise = p.exercise;
    setFigures(app, p.qCode, p.sit);
    if (value == ActivityCodes::yoga || value == ActivityCodes::taiChi) explain.numTimesPoseSaid = 0;
  }
  // Postures outside 1..9 (a dropdown entry beyond the list) keep the figures' activity, and have
  // no announcement to make.
  if (value >= 2 && value <= 9) explain.explainExercise(value);
  if (app.activityButton.panelOpen) app.activityButton.hidePanel();
}

void PostureChoice::changeValueProgrammatically(int newValue) {
  char line[64];
  std::snprintf(line, sizeof line, "changeValueProgrammatically(%d)", newValue);
  app.platform.log(line);
  dropdown_.setValue(newValue);
  valueChanged(newValue);
}

int PostureChoice::exerciseOfEntry(int entry, int current) {
  const int v = entry + 1;  // the dropdown's entries start at posture number 1
  return v >= 2 && v <= 9 ? kPostures[v].exercise : current;
}

void PostureChoice::neutralPosture() { changeValueProgrammatically(ActivityCodes::stand); }

void PostureChoice::show() { setDropdownShown(image_, {label_, arrow_}, dropdown_, true); }
void PostureChoice::hide() { setDropdownShown(image_, {label_, arrow_}, dropdown_, false); }

}  // namespace cr
