#include "shell/RemoteSelectionKeeper.h"

#include "app/App.h"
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
  if (app.activityButton.panelOpen)
    fallback = app.yogaButton.button_;
  else if (app.introDescription.panelOpen)
    fallback = app.descriptionCloseButton.button_;
  else if (app.narrator.sayingIntro)
    fallback = app.quickCalm.button_;
  else
    fallback = app.restartButton.button_;
  scene.select(Node(fallback.node()));
}

}  // namespace cr
