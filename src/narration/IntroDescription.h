// The description button of the introduction and its panel: a few paragraphs on the practice in a
// scroll view over the activity panel's background.
#pragma once

#include "platform/Component.h"

namespace cr {

class DescriptionCloseButton;
class Narrator;

class IntroDescription : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          narrator(s.narrator),
          descriptionCloseButton(s.descriptionCloseButton) {}
    Narrator& narrator;
    DescriptionCloseButton& descriptionCloseButton;
  };

 protected:
  Uses app;

 public:
  explicit IntroDescription(const Uses& app) : Component(app, "BtnIntro"), app(app) {}
  void start();
  // While the panel is open, keeps the text block against the viewport's left edge.
  void update();

  void pushButton() { showPanel(); }
  void showPanel();
  void hidePanel();  // back to the introduction

  bool panelShown() const { return panelOpen; }  // the chakra cycle holds meanwhile
  ScrollView scrollView() const { return scrollRect; }
  RectLayout viewport() const { return rectTransform; }   // the scroll view's viewport
  RectLayout textBlock() const { return rectTransform2; }  // first child of the first child of "txtIntroDescr"

 private:
  Button button_;
  Node text_;  // "txtIntroDescr", the description inside its scroll view
  ScrollView scrollRect;
  RectLayout rectTransform;
  RectLayout rectTransform2;
  bool panelOpen = false;  // the description panel is open
  Node imgBgAct_;
  Group introCard_;     // "imgBgIntro", the introduction's card: out of sight behind the panel
  RectData actCard_;    // the activity panel's card as built, given back when the panel closes
  bool titleHidden_ = false;  // the introduction's title, which the panel would cut, was put away by it
};

}  // namespace cr
