#include "shell/BtnOptions.h"

#include "app/App.h"
#include "chakra/BtnChakra.h"
#include "chakra/Chakra.h"
#include "environment/BtnSkybox.h"
#include "narration/BtnNext.h"
#include "narration/Explain.h"
#include "shell/IsOculus.h"
#include "shell/ScrollRectAutoScroll.h"

namespace cr {

void BtnOptions::start() {
  bindButton([this] { pushButton(); });
  myMenu = app.platform.scene.find("OptionsMenu");
  myCard = app.platform.scene.find("OptionsCard");
  // The card's settings as the last run left them.
  if (const auto& r = app.config.remembered) {
    const Scene& scene = app.platform.scene;
    scene.find("DdownCaptionSize").dropdown().setValue(static_cast<int>(r->captionSize));
    scene.find("TogReducedMotion").toggle().setIsOn(r->reducedMotion);
    scene.find("TogAlwaysShowControls").toggle().setIsOn(r->alwaysShowControls);
  }
  // Choosing any entry of the menu also closes it.
  for (int i = 0; i < myMenu.childCount(); ++i) myMenu.child(i).button().onClick([this] { closePanel(); });
  closePanel();
}

void BtnOptions::pushButton() {
  if (panelOpen)
    closePanel();
  else
    openPanel();
}

void BtnOptions::openPanel() {
  optionsChanged = true;
  if (app.explain.sayingIntro) {
    // The introduction ends at a random centre, without the walk through the information panel.
    app.explain.showPanels = false;
    if (!app.isOculus.isOculus) app.btnNext.hide();
    app.btnC0.pushButton();
  }
  panelOpen = true;
  myMenu.setActive(true);
  app.optionsMenuScroll.onEnable();
  app.chakra.showOptionButtons();  // the posture dropdown and the sky button, the dropdown selected
}

void BtnOptions::closePanel() {
  // Everything the options showed goes with them, the sky button as before and now also the posture
  // dropdown, which used to stay on screen for good.
  app.chakra.hideOptionButtons();
  panelOpen = false;
  myMenu.setActive(false);
}

}  // namespace cr
