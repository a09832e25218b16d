// The activity button and its panel ("imgBgAct", "txtAct" and the nine activity buttons).
#pragma once

#include "figures/FigureButton.h"
#include "platform/Component.h"

namespace cr {

class ActivityButton;
class FigureChoiceButton;
class FigureCues;

class ActivityPanelButton : public FigureButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : FigureButton::Uses {
    template <class From>
    explicit Uses(From& s)
        : FigureButton::Uses(s),
          yogaButton(s.yogaButton),
          taiChiButton(s.taiChiButton),
          qiGongButton(s.qiGongButton),
          walkBackwardsButton(s.walkBackwardsButton),
          walkButton(s.walkButton),
          standButton(s.standButton),
          sitActivityButton(s.sitActivityButton),
          prayButton(s.prayButton),
          randomActivityButton(s.randomActivityButton),
          figureButton(s.figureButton),
          figureCues(s.figureCues) {}
    ActivityButton& yogaButton;
    ActivityButton& taiChiButton;
    ActivityButton& qiGongButton;
    ActivityButton& walkBackwardsButton;
    ActivityButton& walkButton;
    ActivityButton& standButton;
    ActivityButton& sitActivityButton;
    ActivityButton& prayButton;
    ActivityButton& randomActivityButton;
    FigureChoiceButton& figureButton;
    FigureCues& figureCues;
  };

 protected:
  Uses app;

 public:
  explicit ActivityPanelButton(const Uses& app) : FigureButton(app, "BtnAct"), app(app) {}
  void start();
  void update() {}

  // Brings a figure back first when none is shown; then opens or closes the panel.
  void pushButton();
  void showPanel();
  void hidePanel();

  bool panelShown() const { return panelOpen; }  // the activity panel is showing
  bool activityChosen() const { return activityChanged; }  // set when the panel opens
  void clearActivityChosen() { activityChanged = false; }

 private:
  Node bg_;                     // "imgBgAct"
  Node text_;                   // "txtAct"
  bool panelOpen = false;
  bool activityChanged = false;
};

}  // namespace cr
