// The introduction: the title screen inside the running scene, its end at a centre, and the walk
// through the two halves of the chakra information panel. While `sayingIntro` is true the chakra
// cycle holds its timer; each end of the introduction or of the walk uses up one cycle period.
#include "chakra/CentreCycle.h"
#include "chakra/CentreGlyph.h"
#include "components/HeadsetConfig.h"
#include "environment/SkyController.h"
#include "environment/RoomCube.h"
#include "figures/ActivityPanelButton.h"
#include "figures/FigureChoiceButton.h"
#include "narration/InstructionsButton.h"
#include "narration/PanelNextButton.h"
#include "narration/Narrator.h"
#include "narration/IntroCover.h"
#include "narration/NarrationCues.h"

namespace cr {

void Narrator::setIntroButtonsActive(bool on) {
  for (Node n : {btnCTour_, btnCTourL_, btnC1_, btnC2_, btnC3_, btnC4_, btnC5_, btnC6_, btnC7_})
    n.setActive(on);
}

void Narrator::startIntro() {
  app.narrationCues.stopQuickstartIfOpen();
  timeInIntro = 0;
  showText("");
  app.narrationCues.resumePractice();
  app.narrationCues.showPause(false);
  app.activityButton.hide();
  useFemaleVoiceThisTime = app.platform.random.range(0, 2) == 0;
  sayingIntro = true;
  app.introCover.show();
  app.activityButton.hidePanel();
  app.roomCube.setIntroLevel(true);
  app.roomCube.changeRoom();
  imgBgIntro.setActive(true);
  txtTitle.setActive(true);
  btnIntroDescr_.setActive(true);
  setIntroButtonsActive(true);
  if (!app.headset.headMounted()) app.panelNextButton.hide();
  app.instructionsButton.show();
  app.narrationCues.showQuickModes(true);
  app.narrationCues.showRestart(false);
  app.figureButton.hide();
  app.cycle.hideLSideInfo();
  app.cycle.hideRSideInfo();
  app.sky.changeSkybox(0);
  app.cycle.resetEnvironmentColors();
}

void Narrator::stopIntro() {
  app.roomCube.setIntroLevel(false);
  app.platform.log("stopIntro() reached");
  txtTitle.setActive(false);
  btnIntroDescr_.setActive(false);
  setIntroButtonsActive(false);
  app.instructionsButton.hide();
  app.narrationCues.showQuickModes(false);
  app.narrationCues.showRestart(true);
  showText("");
  app.sky.changeSkybox(1);

  app.cycle.chooseCenter();
  sayCenter(app.cycle.centre());
  app.mainGlyph.changeChakra();
  app.partnerGlyph.changeChakra();

  if (!app.headset.headMounted() && showPanels) {
    // The introduction stays on through the panel walk; the next button leads it.
    app.panelNextButton.show();
    app.platform.scene.select(Node(app.panelNextButton.button().node()));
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
  app.cycle.resumeAfterIntroduction(12);
  showPanels = true;
  app.narrationCues.showPause(true);
  app.activityButton.show();
  app.figureButton.show();
  app.narrationCues.practiceBegins();  // the first time: the last run's figures and activity
}

void Narrator::showOrDoNext() {
  panelNum += 1;
  app.activityButton.clearActivityChosen();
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
    app.cycle.resumeAfterIntroduction(6);
    if (!app.headset.headMounted()) {
      app.panelNextButton.hide();
      app.narrationCues.showPause(true);
      app.activityButton.show();
      app.figureButton.show();
      app.narrationCues.practiceBegins();
    }
    app.cycle.hideRSideInfo();
    imgBgIntro.setActive(false);
  }
}

void Narrator::hideIntro() {
  app.instructionsButton.hide();
  app.narrationCues.showQuickModes(false);
  setIntroButtonsActive(false);
}

void Narrator::showIntro() {
  app.instructionsButton.show();
  app.narrationCues.showQuickModes(true);
  setIntroButtonsActive(true);
}

}  // namespace cr
