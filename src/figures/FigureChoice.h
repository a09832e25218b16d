// The figure choice, held by a dropdown that stays hidden: 0 figure A as a man, 1 figure A as a
// woman, 2 a woman (figure A) and a man (figure B) side by side, 3 no figure. The figure and gender
// buttons step through it; applying an entry sets the bodies and places, the markers and glyphs,
// the narration voice and the camera's parameters.
#pragma once

#include "app/Component.h"
#include "platform/Scene.h"

namespace cr {

class FigureChoice : public Component {
 public:
  explicit FigureChoice(App& app) : Component(app, "DdownAvatar") {}
  void start();  // binds, hides, then applies entry 0
  void update() {}

  // Applies the dropdown's current entry. Bound to the dropdown, so an operation that sets a new
  // entry and then calls it applies the choice twice.
  void valueChanged(int ignored = 0);
  void startMale();               // entry 0
  void startBothMaleAndFemale();  // entry 2
  void randomizeIt();             // a random entry of 0..2, never "no figure"
  void show();
  void hide();

  // ---- state ----
  int value = 0;  // the entry last applied
  Image image_;
  Node label_;         // child 0
  Dropdown dropdown_;  // 0, 1 one figure, 2 both, 3 none
  int femaleVoice = 0;  // 0 male, 1 female, -1 both figures shown
};

}  // namespace cr
