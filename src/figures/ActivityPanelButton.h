// The activity button and its panel ("imgBgAct", "txtAct" and the nine activity buttons).
#pragma once

#include "figures/FigureButton.h"

namespace cr {

class ActivityPanelButton : public FigureButton {
 public:
  explicit ActivityPanelButton(App& app) : FigureButton(app, "BtnAct") {}
  void start();
  void update() {}

  // Brings a figure back first when none is shown; then opens or closes the panel.
  void pushButton();
  void showPanel();
  void hidePanel();

  // ---- state ----
  Node bg_;                     // "imgBgAct"
  Node text_;                   // "txtAct"
  bool panelOpen = false;        // the activity panel is showing
  bool activityChanged = false;  // set when the panel opens
};

}  // namespace cr
