#include "shell/SafeArea.h"

#include "components/NumberText.h"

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
  text_ = scene.find("Text");
  textShadow_ = scene.find("TextShadow");
  btnRoutine_ = scene.find("BtnRoutine");
  btnQuit_ = scene.find("BtnMacQuit");
  textRectTransform_ = text_.rect();
  textRectSizeDelta_ = textRectTransform_.get().sizeDelta;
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
  const float h = textRectSizeDelta_.y;
  newTextPosn_ = moveToY(text_, (H - m) + h * -2.5f);
  newTextShadowPosn_ = moveToY(textShadow_, newTextPosn_.y - 1.0f);
  newBtnRoutinePosn_ = moveToY(btnRoutine_, newTextPosn_.y + h * -7.0f);
  if (btnQuit_) newBtnQuitPosn_ = moveToY(btnQuit_, m + static_cast<float>(48 / svc.screenHeight));
}

}  // namespace cr
