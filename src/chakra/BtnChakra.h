// The introduction's choices: the chakra buttons BtnC1 .. BtnC7 pick a centre, BtnC0 a random
// one; the tour buttons BtnCTour (random tour) and BtnCTourL (grand tour) start a tour. Each keeps
// its class name; the chakra buttons share one implementation that differs by the centre number.
#pragma once

#include <string_view>

#include "app/Component.h"
#include "platform/Scene.h"

namespace cr {

class ChakraChoiceButton : public Component {
 public:
  // Binds the press.
  void start();
  void update() {}
  virtual void pushButton() = 0;

  Button myButton;
  Text myText;  // from the scene; no operation uses it

 protected:
  ChakraChoiceButton(App& app, std::string_view className) : Component(app, className) {}
};

// Centre 0 draws a random centre; 1..7 set that centre. Then the introduction ends.
class BtnCentre : public ChakraChoiceButton {
 public:
  void pushButton() override;

 protected:
  BtnCentre(App& app, std::string_view className, int centre)
      : ChakraChoiceButton(app, className), centre_(centre) {}

 private:
  int centre_;
};

template <int Centre>
class BtnCOf final : public BtnCentre {
 public:
  explicit BtnCOf(App& app) : BtnCentre(app, kNames[Centre], Centre) {}

 private:
  static constexpr std::string_view kNames[8] = {"BtnC0", "BtnC1", "BtnC2", "BtnC3",
                                                 "BtnC4", "BtnC5", "BtnC6", "BtnC7"};
};

using BtnC0 = BtnCOf<0>;
using BtnC1 = BtnCOf<1>;
using BtnC2 = BtnCOf<2>;
using BtnC3 = BtnCOf<3>;
using BtnC4 = BtnCOf<4>;
using BtnC5 = BtnCOf<5>;
using BtnC6 = BtnCOf<6>;
using BtnC7 = BtnCOf<7>;

// The random tour.
class BtnCTour final : public ChakraChoiceButton {
 public:
  explicit BtnCTour(App& app) : ChakraChoiceButton(app, "BtnCTour") {}
  void pushButton() override;
};

// The grand tour: every direction at every centre.
class BtnCTourL final : public ChakraChoiceButton {
 public:
  explicit BtnCTourL(App& app) : ChakraChoiceButton(app, "BtnCTourL") {}
  void pushButton() override;
};

}  // namespace cr
