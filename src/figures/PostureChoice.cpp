#include "figures/PostureChoice.h"

#include <cstdio>

#include "figures/ActivityCodes.h"
#include "figures/ActivityPanelButton.h"
#include "figures/FigureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "figures/DropdownParts.h"
#include "figures/FigureCues.h"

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
template <class Parts>
void setFigures(Parts& app, int qCode, bool sit) {
  for (Animator* a : {app.mainFigure.animator(), app.partnerFigure.animator()})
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
    for (Animator* a : {app.mainFigure.animator(), app.partnerFigure.animator()})
      if (a) a->setInteger("sCode", 0);

  FigureCues& above = app.figureCues;
  postureChangedtoTaiChiYogaUpBodyLowBody = false;
  above.postureChanging(!randomPosture);  // a change the user made cuts the narration

  if (value == 1) {
    if (above.introductionAfresh()) {
      exercise = ActivityCodes::intro;
      setFigures(app, kPostures[1].qCode, kPostures[1].sit);
      app.figureChoice.startMale();
      above.restartTaken();
    }
    above.introductionChosen();
    startedOnce = true;
    // The cycle's last sway period, run out: the introduction opens on the cycle's next frame.
    above.introductionOpens();
  } else if (value >= 2 && value <= 9) {
    const Posture& p = kPostures[value];
    exercise = p.exercise;
    setFigures(app, p.qCode, p.sit);
    if (value == ActivityCodes::yoga || value == ActivityCodes::taiChi) above.poseCountReset();
  }
  // Postures outside 1..9 (a dropdown entry beyond the list) keep the figures' activity, and have
  // no announcement to make.
  if (value >= 2 && value <= 9) above.announceExercise(value);
  if (app.activityButton.panelShown()) app.activityButton.hidePanel();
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
