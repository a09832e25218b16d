/*
 * Opens and closes the activity panel: two nodes and nine activity buttons that are switched
 * together. start() looks the nodes up and then closes the panel, so it must run before
 * showPanel() or hidePanel() is used. A press toggles on panelOpen, which both methods keep in
 * step with what they show.
 */
#include "figures/ActivityPanelButton.h"

#include <array>

#include "figures/ActivityButton.h"
#include "figures/FigureChoiceButton.h"
#include "figures/FigureCues.h"

namespace cr {

namespace {
// The panel's buttons in the order they are shown.
template <class Parts>
std::array<ActivityButton*, 9> panelButtons(Parts& app) {
  return {&app.yogaButton,  &app.taiChiButton, &app.qiGongButton, &app.walkBackwardsButton, &app.walkButton,
          &app.standButton, &app.prayButton,   &app.sitActivityButton, &app.randomActivityButton};
}
}  // namespace

void ActivityPanelButton::start() {
  bindAndHide([this] { pushButton(); });
  bg_ = app.platform.scene.find("imgBgAct");
  text_ = app.platform.scene.find("txtAct");
  hidePanel();
}

void ActivityPanelButton::pushButton() {
  if (!app.figureButton.figureShown()) app.figureButton.pushButton();
  if (panelOpen) {
    hidePanel();
  } else {
    showPanel();
    // Set on opening only; closing the panel leaves it set until clearActivityChosen() is called.
    activityChanged = true;
  }
}

void ActivityPanelButton::showPanel() {
  panelOpen = true;
  app.figureCues.sayActivityIntro();
  bg_.setActive(true);
  text_.setActive(true);
  for (ActivityButton* b : panelButtons(app)) b->show();
  // On the set-top box the remote needs a control in focus.
  if (app.platform.services.platform == PlatformId::TvOS) app.platform.scene.select(app.yogaButton.gameObject());
}

void ActivityPanelButton::hidePanel() {
  bg_.setActive(false);
  text_.setActive(false);
  for (ActivityButton* b : panelButtons(app)) b->hide();
  panelOpen = false;
}

}  // namespace cr
