/*
 * Checks the scene's selection every frame on TvOS and keeps it while the control is active and
 * within the screen's width and height. Otherwise update() picks one button by what is showing and
 * selects its node.
 */
#include "shell/RemoteSelectionKeeper.h"

#include "figures/ActivityButton.h"
#include "figures/ActivityPanelButton.h"
#include "narration/IntroDescription.h"
#include "narration/DescriptionCloseButton.h"
#include "narration/Narrator.h"
#include "shell/QuickCalmButton.h"
#include "shell/RestartButton.h"

namespace cr {

void RemoteSelectionKeeper::update() {
  const Services& svc = app.platform.services;
  if (svc.platform != PlatformId::TvOS) return;
  Scene& scene = app.platform.scene;
  selObject = scene.selected();
  if (selObject && selObject.activeSelf()) {
    const Vector3 p = selObject.position();
    if (p.x <= static_cast<float>(svc.screenWidth) && p.y <= static_cast<float>(svc.screenHeight)) return;
  }
  Button fallback;
  // Tested in order of precedence: the activity panel comes before the description, and both
  // before the introduction; the restart button serves when none of them shows.
  if (app.activityButton.panelShown())
    fallback = app.yogaButton.button();
  else if (app.introDescription.panelShown())
    fallback = app.descriptionCloseButton.button();
  else if (app.narrator.introShowing())
    fallback = app.quickCalm.button();
  else
    fallback = app.restartButton.button();
  scene.select(Node(fallback.node()));
}

}  // namespace cr
