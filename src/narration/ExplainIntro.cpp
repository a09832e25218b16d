// The introduction: the title screen inside the running scene, its end at a centre, and the walk
// through the two halves of the chakra information panel. While `sayingIntro` is true the chakra
// cycle holds its timer; each end of the introduction or of the walk uses up one cycle period.
#include "chakra/Chakra.h"
#include "chakra/ChakraGlyph.h"
#include "components/IsOculus.h"
#include "environment/BtnSkybox.h"
#include "environment/CubeGround.h"
#include "figures/BtnAct.h"
#include "figures/BtnPerson.h"
#include "narration/BtnInstructions.h"
#include "narration/BtnNext.h"
#include "narration/Explain.h"
#include "narration/ImgHide.h"
#include "narration/NarrationCues.h"
#include "narration/NarrationParts.h"

namespace cr {

void Explain::setIntroButtonsActive(bool on) {
  for (Node n : {myBtnCTour, myBtnCTourL, myBtnC1, myBtnC2, myBtnC3, myBtnC4, myBtnC5, myBtnC6, myBtnC7})
    n.setActive(on);
}

void Explain::startIntro() {
  app.narrationCues.stopQuickstartIfOpen();
  timeInIntro = 0;
  showText("");
  app.narrationCues.resumePractice();
  app.narrationCues.showPause(false);
  app.btnAct.hide();
  useFemaleVoiceThisTime = app.platform.random.range(0, 2) == 0;
  sayingIntro = true;
  app.imgHide.show();
  app.btnAct.hidePanel();
  app.cubeGround.groundLevel = true;
  app.cubeGround.changeRoom();
  imgBgIntro.setActive(true);
  txtTitle.setActive(true);
  myBtnIntroDescr.setActive(true);
  setIntroButtonsActive(true);
  if (!app.isOculus.isOculus) app.btnNext.hide();
  app.btnInstructions.show();
  app.narrationCues.showQuickModes(true);
  app.narrationCues.showRestart(false);
  app.btnPerson.hide();
  app.chakra.hideLSideInfo();
  app.chakra.hideRSideInfo();
  app.btnSkybox.changeSkybox(0);
  app.chakra.resetEnvironmentColors();
}

void Explain::stopIntro() {
  app.cubeGround.groundLevel = false;
  app.platform.log("stopIntro() reached");
  txtTitle.setActive(false);
  myBtnIntroDescr.setActive(false);
  setIntroButtonsActive(false);
  app.btnInstructions.hide();
  app.narrationCues.showQuickModes(false);
  app.narrationCues.showRestart(true);
  showText("");
  app.btnSkybox.changeSkybox(1);

  app.chakra.chooseCenter();
  sayCenter(app.chakra.centerNum);
  app.chakraGlyph.changeChakra();
  app.chakraGlyphb.changeChakra();

  if (!app.isOculus.isOculus && showPanels) {
    // The introduction stays on through the panel walk; the next button leads it.
    app.btnNext.show();
    app.platform.scene.select(Node(app.btnNext.myButton.node()));
    panelNum = 0;
    showOrDoNext();
    return;
  }
  endIntroWithoutPanels();
}

void Explain::endIntroWithoutPanels() {
  app.imgHide.hide();
  imgBgIntro.setActive(false);
  sayingIntro = false;
  app.chakra.chakrasLeftThisMode -= 1;
  app.chakra.timeLeft = 12;
  showPanels = true;
  app.narrationCues.showPause(true);
  app.btnAct.show();
  app.btnPerson.show();
  app.narrationCues.practiceBegins();  // the first time: the last run's figures and activity
}

void Explain::showOrDoNext() {
  panelNum += 1;
  app.btnAct.activityChanged = false;
  showText("");
  if (panelNum == 1) {
    app.chakra.showLSideInfo();
    app.chakra.hideRSideInfo();
  } else if (panelNum == 2) {
    app.chakra.hideLSideInfo();
    app.chakra.showRSideInfo();
  } else if (panelNum == 3) {
    // The walk is over: the cycle resumes and its next period ends after 6 seconds.
    app.imgHide.hide();
    sayingIntro = false;
    app.chakra.chakrasLeftThisMode -= 1;
    app.chakra.timeLeft = 6;
    if (!app.isOculus.isOculus) {
      app.btnNext.hide();
      app.narrationCues.showPause(true);
      app.btnAct.show();
      app.btnPerson.show();
      app.narrationCues.practiceBegins();
    }
    app.chakra.hideRSideInfo();
    imgBgIntro.setActive(false);
  }
}

void Explain::hideIntro() {
  app.btnInstructions.hide();
  app.narrationCues.showQuickModes(false);
  setIntroButtonsActive(false);
}

void Explain::showIntro() {
  app.btnInstructions.show();
  app.narrationCues.showQuickModes(true);
  setIntroButtonsActive(true);
}

}  // namespace cr
