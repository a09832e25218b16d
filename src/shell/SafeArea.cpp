#include "shell/SafeArea.h"

#include "components/NumberText.h"
#include "shell/ShellParts.h"

namespace cr {

namespace {

// Moves `n` to world height `y`, keeping x and z; returns where it now is.
Vector3 moveToY(Node n, float y) {
  Vector3 p = n.position();
  p.y = y;
  n.setPosition(p);
  return p;
}

}  // namespace

void SafeArea::start() {
  Scene& scene = app.platform.scene;
  myText = scene.find("Text");
  myTextShadow = scene.find("TextShadow");
  myBtnRoutine = scene.find("BtnRoutine");
  myBtnQuit = scene.find("BtnMacQuit");
  myTextRectTransform = myText.rect();
  myTextRectSizeDelta = myTextRectTransform.get().sizeDelta;
  Panel = gameObject().rect();
  Refresh();
}

void SafeArea::Refresh() {
  const Rect r = GetSafeArea();
  if (!(r == LastSafeArea)) ApplySafeArea(r);
}

Rect SafeArea::GetSafeArea() const { return app.platform.services.safeArea; }

void SafeArea::ApplySafeArea(Rect r) {
  LastSafeArea = r;
  const Services& svc = app.platform.services;
  if (svc.screenWidth <= 0 || svc.screenHeight <= 0) return;  // no screen to fit into yet
  const float W = static_cast<float>(svc.screenWidth);
  const float H = static_cast<float>(svc.screenHeight);

  if (RectData* panel = Panel.data()) {
    panel->anchorMin = {r.x / W, r.y / H};
    panel->anchorMax = {(r.x + r.width) / W, (r.y + r.height) / H};
  }
  app.platform.log("New safe area applied to " + gameObject().name() + ": x=" + shortestNumber(r.x) +
                   ", y=" + shortestNumber(r.y) + ", w=" + shortestNumber(r.width) +
                   ", h=" + shortestNumber(r.height) + " on full extents w=" + shortestNumber(W) +
                   ", h=" + shortestNumber(H));

  // m is the panel's lower anchor (a fraction of the screen) and h the caption's height; the
  // caption hangs two and a half caption heights below the top, the routine button seven below it.
  const float m = r.y / H;
  const float h = myTextRectSizeDelta.y;
  myNewTextPosn = moveToY(myText, (H - m) + h * -2.5f);
  myNewTextShadowPosn = moveToY(myTextShadow, myNewTextPosn.y - 1.0f);
  myNewBtnRoutinePosn = moveToY(myBtnRoutine, myNewTextPosn.y + h * -7.0f);
  if (myBtnQuit) myNewBtnQuitPosn = moveToY(myBtnQuit, m + static_cast<float>(48 / svc.screenHeight));
}

}  // namespace cr
