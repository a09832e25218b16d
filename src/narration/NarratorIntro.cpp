// The introduction: the title screen inside the running scene, its end at a centre, and the walk
// through the two halves of the chakra information panel. While `sayingIntro` is true the chakra
// cycle holds its timer; each end of the introduction or of the walk uses up one cycle period.
#include "app/App.h"
#include "chakra/CentreCycle.h"
#include "chakra/CentreGlyph.h"
#include "environment/SkyController.h"
#include "environment/RoomCube.h"
#include "figures/ActivityPanelButton.h"
#include "figures/FigureChoiceButton.h"
#include "narration/InstructionsButton.h"
#include "narration/PanelNextButton.h"
#include "narration/Narrator.h"
#include "narration/IntroCover.h"
#include "shell/PauseButton.h"
#include "shell/QuickCalmButton.h"
#include "shell/QuickStartButton.h"
#include "shell/RestartButton.h"
#include "shell/HeadsetConfig.h"
#include "shell/Remembered.h"

namespace cr {

void Narrator::setIntroButtonsActive(bool on) {
  for (Node n : {btnCTour_, btnCTourL_, btnC1_, btnC2_, btnC3_, btnC4_, btnC5_, btnC6_, btnC7_})
    n.setActive(on);
}

void Narrator::startIntro() {
  if (app.quickStart.panelOpen) app.quickStart.stopQuickstart();
  timeInIntro = 0;
  showText("");
  app.pause.resume();
  app.pause.hide();
  app.activityButton.hide();
  useFemaleVoiceThisTime = app.platform.random.range(0, 2) == 0;
  sayingIntro = true;
  app.introCover.show();
  app.activityButton.hidePanel();
  app.roomCube.groundLevel = true;
  app.roomCube.changeRoom();
  imgBgIntro.setActive(true);
  txtTitle.setActive(true);
  btnIntroDescr_.setActive(true);
  setIntroButtonsActive(true);
  if (!app.headset.enabled) app.panelNextButton.hide();
  app.instructionsButton.show();
  app.quickStart.show();
  app.quickCalm.show();
  app.restartButton.hide();
  app.figureButton.hide();
  app.cycle.hideLSideInfo();
  app.cycle.hideRSideInfo();
  app.sky.changeSkybox(0);
  app.cycle.resetEnvironmentColors();
}

void Narrator::stopIntro() {
  app.roomCube.groundLevel = false;
  app.platform.log("stopIntro() reached");
  txtTitle.setActive(false);
  btnIntroDescr_.setActive(false);
  setIntroButtonsActive(false);
  app.instructionsButton.hide();
  app.quickStart.hide();
  app.quickCalm.hide();
  app.restartButton.show();
  showText("");
  app.sky.changeSkybox(1);

  app.cycle.chooseCenter();
  sayCenter(app.cycle.centerNum);
  app.mainGlyph.changeChakra();
  app.partnerGlyph.changeChakra();

  if (!app.headset.enabled && showPanels) {
    // The introduction stays on through the panel walk; the next button leads it.
    app.panelNextButton.show();
    app.platform.scene.select(Node(app.panelNextButton.button_.node()));
    panelNum = 0;
    showOrDoNext();
    return;
  }
  endIntroWithoutPanels();
}

void Narrator::endIntroWithoutPanels() {
  app.introCover.hide();
  imgBgIntro.setActive(false);
  sayingIntro = false;
  app.cycle.chakrasLeftThisMode -= 1;
  app.cycle.timeLeft = 12;
  showPanels = true;
  app.pause.show();
  app.activityButton.show();
  app.figureButton.show();
  takeUpRemembered(app);  // the first time the practice begins: last run's figures and activity
}

void Narrator::showOrDoNext() {
  panelNum += 1;
  app.activityButton.activityChanged = false;
  showText("");
  if (panelNum == 1) {
    app.cycle.showLSideInfo();
    app.cycle.hideRSideInfo();
  } else if (panelNum == 2) {
    app.cycle.hideLSideInfo();
    app.cycle.showRSideInfo();
  } else if (panelNum == 3) {
    // The walk is over: the cycle resumes and its next period ends after 6 seconds.
    app.introCover.hide();
    sayingIntro = false;
    app.cycle.chakrasLeftThisMode -= 1;
    app.cycle.timeLeft = 6;
    if (!app.headset.enabled) {
      app.panelNextButton.hide();
      app.pause.show();
      app.activityButton.show();
      app.figureButton.show();
      takeUpRemembered(app);
    }
    app.cycle.hideRSideInfo();
    imgBgIntro.setActive(false);
  }
}

void Narrator::hideIntro() {
  app.instructionsButton.hide();
  app.quickStart.hide();
  app.quickCalm.hide();
  setIntroButtonsActive(false);
}

void Narrator::showIntro() {
  app.instructionsButton.show();
  app.quickStart.show();
  app.quickCalm.show();
  setIntroButtonsActive(true);
}

}  // namespace cr
