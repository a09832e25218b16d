// The activity button and its panel ("imgBgAct", "txtAct" and the nine activity buttons).
#pragma once

#include "figures/FigureButton.h"
#include "figures/FigureParts.h"

namespace cr {

class ActivityPanelButton : public FigureButton {
 public:
  explicit ActivityPanelButton(FigureParts& app) : FigureButton(app, "BtnAct") {}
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
