/*
 * On TvOS, gives the scene a usable selection again whenever the selected control is missing,
 * inactive or placed beyond the screen's width or height. The replacement is the button that
 * belongs to the first panel found showing.
 */
#include "shell/PS4TouchPadFix.h"

#include "app/App.h"
#include "figures/ActivityButton.h"
#include "figures/BtnAct.h"
#include "narration/BtnIntro.h"
#include "narration/BtnIntroDescrClose.h"
#include "narration/Explain.h"
#include "shell/BtnQuickCalm.h"
#include "shell/BtnRestart.h"

namespace cr {

void PS4TouchPadFix::update() {
  const Services& svc = app.platform.services;
  if (svc.platform != PlatformId::TvOS) return;
  Scene& scene = app.platform.scene;
  selObject = scene.selected();
  if (selObject && selObject.activeSelf()) {
    const Vector3 p = selObject.position();
    if (p.x <= static_cast<float>(svc.screenWidth) && p.y <= static_cast<float>(svc.screenHeight)) return;
  }
  Button fallback;
  // The first match wins, so btnAct's panel outranks the two introduction cases; btnRestart is
  // left for when none shows.
  if (app.btnAct.panelShown())
    fallback = app.btnYoga.myButton;
  else if (app.btnIntro.panelShown())
    fallback = app.btnIntroDescrClose.myButton;
  else if (app.explain.introShowing())
    fallback = app.btnQuickCalm.myButton;
  else
    fallback = app.btnRestart.myButton;
  scene.select(Node(fallback.node()));
}

}  // namespace cr
