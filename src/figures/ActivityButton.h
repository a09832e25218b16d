// The activity buttons of the activity panel and BtnLie: each sets the posture dropdown to its
// entry, sets or leaves random mode, and applies the posture. One class; the component list gives
// each button its scene object, its entry and what it does to random mode (praying leaves random
// mode as it is; BtnLie is not on the panel: hidden at start-up and never shown).
#pragma once

#include <string_view>

#include "figures/FigureButton.h"
#include "platform/Component.h"

namespace cr {

class PostureChoice;

class ActivityButton : public FigureButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : FigureButton::Uses {
    template <class From>
    explicit Uses(From& s) : FigureButton::Uses(s), postureChoice(s.postureChoice) {}
    PostureChoice& postureChoice;
  };

 protected:
  Uses app;

 public:
  enum class Random { SetFalse, Unchanged, SetTrue };

  void start();  // binds the press, then hides the button
  void update() {}
  void pushButton();

  // `entry` < 0: the dropdown's entry is not set.
  ActivityButton(const Uses& app, std::string_view className, int entry, Random random)
      : FigureButton(app, className), app(app), entry_(entry), random_(random) {}

 private:
  int entry_;
  Random random_;
};

}  // namespace cr
