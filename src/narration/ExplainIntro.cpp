// The introduction: the title screen inside the running scene, its end at a centre, and the walk
// through the two halves of the chakra information panel. While `sayingIntro` is true the chakra
// cycle holds its timer; each end of the introduction or of the walk uses up one cycle period.
#include "app/App.h"
#include "chakra/Chakra.h"
#include "chakra/ChakraGlyph.h"
#include "environment/BtnSkybox.h"
#include "environment/CubeGround.h"
#include "figures/BtnAct.h"
#include "figures/BtnPerson.h"
#include "narration/BtnInstructions.h"
#include "narration/BtnNext.h"
#include "narration/Explain.h"
#include "narration/ImgHide.h"
#include "shell/BtnPause.h"
#include "shell/BtnQuickCalm.h"
#include "shell/BtnQuickstart.h"
#include "shell/BtnRestart.h"
#include "shell/IsOculus.h"
#include "shell/Remembered.h"

namespace cr {

void Explain::setIntroButtonsActive(bool on) {
  for (Node n : {myBtnCTour, myBtnCTourL, myBtnC1, myBtnC2, myBtnC3, myBtnC4, myBtnC5, myBtnC6, myBtnC7})
    n.setActive(on);
}

void Explain::startIntro() {
  if (app.btnQuickstart.panelOpen) app.btnQuickstart.stopQuickstart();
  timeInIntro = 0;
  showText("");
  app.btnPause.resume();
  app.btnPause.hide();
  app.btnAct.hide();
  useFemaleVoiceThisTime = app.platform.random.range(0, 2) == 0;
  sayingIntro = true;
  app.imgHide.show();
  app.btnAct.hidePanel();
  app.cubeGround.setIntroLevel(true);
  app.cubeGround.changeRoom();
  imgBgIntro.setActive(true);
  txtTitle.setActive(true);
  myBtnIntroDescr.setActive(true);
  setIntroButtonsActive(true);
  if (!app.isOculus.headMounted()) app.btnNext.hide();
  app.btnInstructions.show();
  app.btnQuickstart.show();
  app.btnQuickCalm.show();
  app.btnRestart.hide();
  app.btnPerson.hide();
  app.chakra.hideLSideInfo();
  app.chakra.hideRSideInfo();
  app.btnSkybox.changeSkybox(0);
  app.chakra.resetEnvironmentColors();
}

void Explain::stopIntro() {
  app.cubeGround.setIntroLevel(false);
  app.platform.log("stopIntro() reached");
  txtTitle.setActive(false);
  myBtnIntroDescr.setActive(false);
  setIntroButtonsActive(false);
  app.btnInstructions.hide();
  app.btnQuickstart.hide();
  app.btnQuickCalm.hide();
  app.btnRestart.show();
  showText("");
  app.btnSkybox.changeSkybox(1);

  app.chakra.chooseCenter();
  sayCenter(app.chakra.centre());
  app.chakraGlyph.changeChakra();
  app.chakraGlyphb.changeChakra();

  if (!app.isOculus.headMounted() && showPanels) {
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
  app.chakra.resumeAfterIntroduction(12);
  showPanels = true;
  app.btnPause.show();
  app.btnAct.show();
  app.btnPerson.show();
  takeUpRemembered(app);  // the first time the practice begins: last run's figures and activity
}

void Explain::showOrDoNext() {
  panelNum += 1;
  app.btnAct.clearActivityChosen();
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
    app.chakra.resumeAfterIntroduction(6);
    if (!app.isOculus.headMounted()) {
      app.btnNext.hide();
      app.btnPause.show();
      app.btnAct.show();
      app.btnPerson.show();
      takeUpRemembered(app);
    }
    app.chakra.hideRSideInfo();
    imgBgIntro.setActive(false);
  }
}

void Explain::hideIntro() {
  app.btnInstructions.hide();
  app.btnQuickstart.hide();
  app.btnQuickCalm.hide();
  setIntroButtonsActive(false);
}

void Explain::showIntro() {
  app.btnInstructions.show();
  app.btnQuickstart.show();
  app.btnQuickCalm.show();
  setIntroButtonsActive(true);
}

}  // namespace cr
