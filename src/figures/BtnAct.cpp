/*
 * Shows or hides the activity panel as one unit: its background, its text and nine activity
 * buttons. start() finds the two nodes before it calls hidePanel(), which already uses them. A
 * press flips the panel according to panelOpen, and other components close it through hidePanel()
 * as well.
 */
#include "figures/BtnAct.h"

#include <array>

#include "app/App.h"
#include "figures/ActivityButton.h"
#include "figures/BtnPerson.h"
#include "narration/Explain.h"

namespace cr {

namespace {
// The panel's buttons in the order they are shown.
std::array<ActivityButton*, 9> panelButtons(App& app) {
  return {&app.btnYoga,  &app.btnTaiChi, &app.btnQiGong, &app.btnWalkBk, &app.btnWalk,
          &app.btnStand, &app.btnPray,   &app.btnActSit, &app.btnActRand};
}
}  // namespace

void BtnAct::start() {
  bindAndHide([this] { pushButton(); });
  myBg = app.platform.scene.find("imgBgAct");
  myText = app.platform.scene.find("txtAct");
  hidePanel();
}

void BtnAct::pushButton() {
  // With no figure shown, this press steps the avatar dropdown on: entry 3 wraps to 0, which
  // brings the figure back.
  if (!app.btnPerson.figureShown()) app.btnPerson.pushButton();
  if (panelOpen) {
    hidePanel();
  } else {
    showPanel();
    activityChanged = true;
  }
}

void BtnAct::showPanel() {
  panelOpen = true;
  app.explain.sayActivityIntro();
  myBg.setActive(true);
  myText.setActive(true);
  for (ActivityButton* b : panelButtons(app)) b->show();
  // On the set-top box the remote needs a control in focus.
  if (app.platform.services.platform == PlatformId::TvOS) app.platform.scene.select(app.btnYoga.gameObject());
}

void BtnAct::hidePanel() {
  myBg.setActive(false);
  myText.setActive(false);
  for (ActivityButton* b : panelButtons(app)) b->hide();
  panelOpen = false;
}

}  // namespace cr
