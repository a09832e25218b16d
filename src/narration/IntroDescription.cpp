#include "narration/IntroDescription.h"

#include <algorithm>

#include "narration/DescriptionCloseButton.h"
#include "narration/Narrator.h"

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

// The box a centre-anchored rectangle covers about the middle of its parent, its scale applied.
struct Span {
  float x0, y0, x1, y1;
};
Span spanOf(Node n) {
  const RectData r = n.rect().get();
  const Vector3 k = n.localScale();
  const float w = r.sizeDelta.x * k.x, h = r.sizeDelta.y * k.y;
  const float x0 = r.anchoredPosition.x - r.pivot.x * w, y0 = r.anchoredPosition.y - r.pivot.y * h;
  return {x0, y0, x0 + w, y0 + h};
}

constexpr float kCardPad = 40;  // round the text and its close button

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
  introCard_ = scene.find("imgBgIntro").group();
  actCard_ = imgBgAct_.rect().get();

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
  // The activity panel's card, which the panel borrows, takes the size of the text and its close
  // button; the introduction's card and what is left on it fade out behind it, so none of it
  // shows round the edge nor takes a press.
  const Span t = spanOf(text_), c = spanOf(Node(app.descriptionCloseButton.button().node()));
  const Span both{std::min(t.x0, c.x0) - kCardPad, std::min(t.y0, c.y0) - kCardPad,
                  std::max(t.x1, c.x1) + kCardPad, std::max(t.y1, c.y1) + kCardPad};
  RectData fit;
  fit.anchoredPosition = {0.5f * (both.x0 + both.x1), 0.5f * (both.y0 + both.y1)};
  fit.sizeDelta = {both.x1 - both.x0, both.y1 - both.y0};
  imgBgAct_.rect().set(fit);
  introCard_.setAlpha(0);
  introCard_.setInteractable(false);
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
  imgBgAct_.rect().set(actCard_);
  introCard_.setAlpha(1);
  introCard_.setInteractable(true);
  text_.setActive(false);
  app.descriptionCloseButton.hide();
  app.narrator.voicePlayer().stop();
  panelOpen = false;
}

}  // namespace cr
