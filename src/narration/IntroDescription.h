// The description button of the introduction and its panel: a few paragraphs on the practice in a
// scroll view over the activity panel's background.
#pragma once

#include "app/Component.h"

namespace cr {

class IntroDescription : public Component {
 public:
  explicit IntroDescription(App& app) : Component(app, "BtnIntro") {}
  void start();
  // While the panel is open, keeps the text block against the viewport's left edge.
  void update();

  void pushButton() { showPanel(); }
  void showPanel();
  void hidePanel();  // back to the introduction

  Button button_;
  Node text_;  // "txtIntroDescr", the description inside its scroll view
  ScrollView scrollRect;
  RectLayout rectTransform;   // the scroll view's viewport
  RectLayout rectTransform2;  // the text block: first child of the first child of "txtIntroDescr"
  bool panelOpen = false;     // the description panel is open; the chakra cycle holds meanwhile

 private:
  Node imgBgAct_;
  bool titleHidden_ = false;  // the introduction's title, which the panel would cut, was put away by it
};

}  // namespace cr
