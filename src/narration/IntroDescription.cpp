#include "narration/IntroDescription.h"

#include "narration/DescriptionCloseButton.h"
#include "narration/Narrator.h"
#include "narration/NarrationParts.h"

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

void IntroDescription::start() {
  button_ = gameObject().button();
  button_.onClick([this] { pushButton(); });

  Scene& scene = app.platform.scene;
  text_ = scene.find("txtIntroDescr");
  scrollRect = text_.scrollView();
  rectTransform = text_.child(0).rect();
  rectTransform2 = text_.child(0).child(0).rect();
  imgBgAct_ = scene.find("imgBgAct");

  // The order matters: each call pins one axis, so the later of each pair wins.
  setInsetAndSizeFromParentEdge(rectTransform, Edge::Bottom, 0, 190);
  setInsetAndSizeFromParentEdge(rectTransform, Edge::Top, 0, 190);
  setInsetAndSizeFromParentEdge(rectTransform, Edge::Left, 0, 238);
  setInsetAndSizeFromParentEdge(rectTransform, Edge::Right, 28, 238);
  setInsetAndSizeFromParentEdge(rectTransform2, Edge::Left, 10, 228);
  text_.setActive(false);
}

void IntroDescription::update() {
  if (panelOpen) setInsetAndSizeFromParentEdge(rectTransform2, Edge::Left, 10, 228);
}

void IntroDescription::showPanel() {
  app.narrator.hideIntro();
  // The panel is opaque and would cut the introduction's title across: the title makes way.
  titleHidden_ = app.narrator.title().activeSelf();
  if (titleHidden_) app.narrator.title().setActive(false);
  panelOpen = true;
  imgBgAct_.setActive(true);
  text_.setActive(true);
  app.descriptionCloseButton.show();
  app.platform.scene.select(Node(app.descriptionCloseButton.button().node()));
  app.narrator.stopSound();
}

void IntroDescription::hidePanel() {
  app.narrator.showIntro();
  if (titleHidden_) app.narrator.title().setActive(true);
  titleHidden_ = false;
  imgBgAct_.setActive(false);
  text_.setActive(false);
  app.descriptionCloseButton.hide();
  app.narrator.voicePlayer().stop();
  panelOpen = false;
}

}  // namespace cr
