// The activity buttons of the activity panel and BtnLie: each sets the posture dropdown to its
// entry, sets or leaves random mode, and applies the posture. One implementation with a table;
// each button keeps its own class name.
#pragma once

#include <string_view>

#include "figures/FigureButton.h"
#include "figures/FigureParts.h"

namespace cr {

class ActivityButton : public FigureButton {
 public:
  enum class Random { SetFalse, Unchanged, SetTrue };

  void start();  // binds the press, then hides the button
  void update() {}
  void pushButton();

 protected:
  // `entry` < 0: the dropdown's entry is not set.
  ActivityButton(FigureParts& app, std::string_view className, int entry, Random random)
      : FigureButton(app, className), entry_(entry), random_(random) {}

 private:
  int entry_;
  Random random_;
};

class BtnYoga final : public ActivityButton {
 public:
  explicit BtnYoga(FigureParts& a) : ActivityButton(a, "BtnYoga", 1, Random::SetFalse) {}
};
class BtnTaiChi final : public ActivityButton {
 public:
  explicit BtnTaiChi(FigureParts& a) : ActivityButton(a, "BtnTaiChi", 2, Random::SetFalse) {}
};
class BtnQiGong final : public ActivityButton {
 public:
  explicit BtnQiGong(FigureParts& a) : ActivityButton(a, "BtnQiGong", 3, Random::SetFalse) {}
};
class BtnWalkBk final : public ActivityButton {
 public:
  explicit BtnWalkBk(FigureParts& a) : ActivityButton(a, "BtnWalkBk", 4, Random::SetFalse) {}
};
class BtnWalk final : public ActivityButton {
 public:
  explicit BtnWalk(FigureParts& a) : ActivityButton(a, "BtnWalk", 5, Random::SetFalse) {}
};
class BtnStand final : public ActivityButton {
 public:
  explicit BtnStand(FigureParts& a) : ActivityButton(a, "BtnStand", 6, Random::SetFalse) {}
};
class BtnActSit final : public ActivityButton {
 public:
  explicit BtnActSit(FigureParts& a) : ActivityButton(a, "BtnActSit", 7, Random::SetFalse) {}
};

// Praying leaves random mode as it is.
class BtnPray final : public ActivityButton {
 public:
  explicit BtnPray(FigureParts& a) : ActivityButton(a, "BtnPray", 8, Random::Unchanged) {}
};
class BtnActRand final : public ActivityButton {
 public:
  explicit BtnActRand(FigureParts& a) : ActivityButton(a, "BtnActRand", -1, Random::SetTrue) {}
};

// Not on the panel: hidden at start-up and never shown.
class BtnLie final : public ActivityButton {
 public:
  explicit BtnLie(FigureParts& a) : ActivityButton(a, "BtnLie", 8, Random::SetFalse) {}
};

}  // namespace cr
