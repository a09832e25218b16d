/*
 * Applies a posture, numbered 1 to 9, to both figures and starts its narration. valueChanged()
 * takes the number from the dropdown or, in random mode, steps on from the last one; it then
 * writes the animator codes from kPostures and closes the activity panel if it is open. Posture 1,
 * the introduction, has a path of its own that also leaves the chakra tour.
 */
#include "figures/DdownPosture.h"

#include <cstdio>

#include "app/App.h"
#include "chakra/Chakra.h"
#include "figures/Act.h"
#include "figures/BtnAct.h"
#include "figures/DdownAvatar.h"
#include "figures/Default0Change.h"
#include "figures/Default0bChange.h"
#include "figures/DropdownParts.h"
#include "narration/Explain.h"
#include "shell/BtnOptions.h"
#include "shell/BtnRestart.h"

namespace cr {

namespace {

// What a posture number sets: its Act code and both figures' "qCode" and "sit".
struct Posture {
  int exercise;
  int qCode;
  bool sit;
};
// The index is the posture number, so the rows must stay in the order of the Act codes. Row 0 is a
// filler: valueChanged() looks up 1 to 9 only.
constexpr Posture kPostures[10] = {
    {0, 0, false},
    {Act::intro, 8, true},
    {Act::yoga, 14, false},
    {Act::taiChi, 13, false},
    {Act::qiGong, 12, false},
    {Act::walkBack, 9, false},
    {Act::walk, 11, false},
    {Act::stand, 10, false},
    {Act::sit, 8, true},
    {Act::pray, 21, false},
};

// Figure A first, "qCode" before "sit" on each.
void setFigures(App& app, int qCode, bool sit) {
  // Either animator may be null; the other figure is still set.
  for (Animator* a : {app.default0Change.animator(), app.default0bChange.animator()})
    if (a) {
      a->setInteger("qCode", qCode);
      a->setBool("sit", sit);
    }
}

}  // namespace

void DdownPosture::start() {
  Node own = gameObject();
  myImage = own.image();
  myLabel = own.child(0);
  myArrow = own.child(1);
  myDropdown = own.dropdown();
  myDropdown.onValueChanged([this](int v) { valueChanged(v); });
  hide();
}

void DdownPosture::valueChanged(int) {
  if (randomPosture) {
    // Adds 1 to 3, so a posture does not follow itself. Past 9 it wraps to 2 or later and so skips
    // the introduction: 8 + 3 = 11 becomes 3.
    value += app.platform.random.range(1, 4);
    if (value > 9) value -= 8;
  } else {
    value = myDropdown.value() + 1;
  }
  char line[48];
  std::snprintf(line, sizeof line, "DdownPosture.value=%d", value);
  app.platform.log(line);

  // Nothing is cleared until a first introduction has run, which is what sets startedOnce.
  if (startedOnce)
    for (Animator* a : {app.default0Change.animator(), app.default0bChange.animator()})
      if (a) a->setInteger("sCode", 0);

  Explain& explain = app.explain;
  Chakra& chakra = app.chakra;
  explain.startPoseNaming();
  postureChangedtoTaiChiYogaUpBodyLowBody = false;
  if (!randomPosture) {  // a change the user made cuts the narration; random changes let it run
    explain.stopSound();
    explain.showText("");
  }

  if (value == 1) {
    // Outside these two cases the introduction leaves exercise, pose and avatar as they are; only
    // the narration and chakra steps below run.
    if (!app.btnOptions.everOpened() || app.btnRestart.restarted()) {
      exercise = Act::intro;
      setFigures(app, kPostures[1].qCode, kPostures[1].sit);
      app.ddownAvatar.startMale();
      app.btnRestart.consumeRestart();
    }
    explain.setPanelWalkAfterIntro(true);
    chakra.leaveTour();
    chakra.holdAwareness(Awareness::reset);
    chakra.hideMoveButtons();
    chakra.hideOptionButtons();
    startedOnce = true;
    explain.showText("");
    chakra.queueIntroduction();
    explain.pleaseSay(explain.instructions(), explain.instructions());
  } else if (value >= 2 && value <= 9) {
    const Posture& p = kPostures[value];
    exercise = p.exercise;
    setFigures(app, p.qCode, p.sit);
    if (value == Act::yoga || value == Act::taiChi) explain.restartPoseCount();
  }
  // Postures outside 1..9 (a dropdown entry beyond the list) keep the figures' activity, and have
  // no announcement to make.
  if (value >= 2 && value <= 9) explain.explainExercise(value);
  if (app.btnAct.panelShown()) app.btnAct.hidePanel();
}

void DdownPosture::changeValueProgrammatically(int newValue) {
  char line[64];
  std::snprintf(line, sizeof line, "changeValueProgrammatically(%d)", newValue);
  app.platform.log(line);
  myDropdown.setValue(newValue);
  // Called here as well, so the posture is applied even if the dropdown already stood at newValue.
  valueChanged(newValue);
}

// Entry 1 is posture 2 and gives yoga. Entry 0, the introduction, gives `current`, because
// valueChanged() can leave exercise unchanged for it.
int DdownPosture::exerciseOfEntry(int entry, int current) {
  const int v = entry + 1;  // the dropdown's entries start at posture number 1
  return v >= 2 && v <= 9 ? kPostures[v].exercise : current;
}

void DdownPosture::neutralPosture() { changeValueProgrammatically(Act::stand); }

void DdownPosture::show() { setDropdownShown(myImage, {myLabel, myArrow}, myDropdown, true); }
void DdownPosture::hide() { setDropdownShown(myImage, {myLabel, myArrow}, myDropdown, false); }

}  // namespace cr
