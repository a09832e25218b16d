#include "narration/BtnIntro.h"

#include "app/App.h"
#include "narration/BtnIntroDescrClose.h"
#include "narration/Explain.h"

namespace cr {

namespace {

enum class Edge { Left, Right, Top, Bottom };

// Pins one axis of a layout rectangle to an edge of its parent: `inset` from that edge, `size` long
// (as the common UI engines do). The other axis is left alone.
void setInsetAndSizeFromParentEdge(RectLayout layout, Edge edge, float inset, float size) {
  RectData* r = layout.data();
  if (!r) return;
  const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  const bool farEdge = edge == Edge::Top || edge == Edge::Right;
  const float anchor = farEdge ? 1.0f : 0.0f;
  float& anchorMin = vertical ? r->anchorMin.y : r->anchorMin.x;
  float& anchorMax = vertical ? r->anchorMax.y : r->anchorMax.x;
  float& sizeDelta = vertical ? r->sizeDelta.y : r->sizeDelta.x;
  float& position = vertical ? r->anchoredPosition.y : r->anchoredPosition.x;
  const float pivot = vertical ? r->pivot.y : r->pivot.x;
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  position = farEdge ? -inset - size * (1.0f - pivot) : inset + size * pivot;
}

}  // namespace

void BtnIntro::start() {
  myButton = gameObject().button();
  myButton.onClick([this] { pushButton(); });

  Scene& scene = app.platform.scene;
  myText = scene.find("txtIntroDescr");
  scrollRect = myText.scrollView();
  rectTransform = myText.child(0).rect();
  rectTransform2 = myText.child(0).child(0).rect();
  imgBgAct_ = scene.find("imgBgAct");

  // The order matters: each call pins one axis, so the later of each pair wins.
  setInsetAndSizeFromParentEdge(rectTransform, Edge::Bottom, 0, 190);
  setInsetAndSizeFromParentEdge(rectTransform, Edge::Top, 0, 190);
  setInsetAndSizeFromParentEdge(rectTransform, Edge::Left, 0, 238);
  setInsetAndSizeFromParentEdge(rectTransform, Edge::Right, 28, 238);
  setInsetAndSizeFromParentEdge(rectTransform2, Edge::Left, 10, 228);
  myText.setActive(false);
}

void BtnIntro::update() {
  if (panelOpen) setInsetAndSizeFromParentEdge(rectTransform2, Edge::Left, 10, 228);
}

void BtnIntro::showPanel() {
  app.explain.hideIntro();
  // The panel is opaque and would cut the introduction's title across: the title makes way.
  titleHidden_ = app.explain.title().activeSelf();
  if (titleHidden_) app.explain.title().setActive(false);
  panelOpen = true;
  imgBgAct_.setActive(true);
  myText.setActive(true);
  app.btnIntroDescrClose.show();
  app.platform.scene.select(Node(app.btnIntroDescrClose.myButton.node()));
  app.explain.stopSound();
}

void BtnIntro::hidePanel() {
  app.explain.showIntro();
  if (titleHidden_) app.explain.title().setActive(true);
  titleHidden_ = false;
  imgBgAct_.setActive(false);
  myText.setActive(false);
  app.btnIntroDescrClose.hide();
  app.explain.voicePlayer().stop();
  panelOpen = false;
}

}  // namespace cr
