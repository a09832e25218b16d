// The introduction's choices: the chakra buttons BtnC1 .. BtnC7 pick a centre, BtnC0 a random
// one; the tour buttons BtnCTour (random tour) and BtnCTourL (grand tour) start a tour. Each keeps
// its class name; the chakra buttons share one implementation that differs by the centre number.
#pragma once

#include <string_view>

#include "chakra/CycleParts.h"
#include "platform/Scene.h"

namespace cr {

class ChakraChoiceButton : public CycleComponent {
 public:
  // Binds the press.
  void start();
  void update() {}
  virtual void pushButton() = 0;

  Button myButton;
  Text myText;  // from the scene; no operation uses it

 protected:
  ChakraChoiceButton(CycleParts& app, std::string_view className) : CycleComponent(app, className) {}
};

// Centre 0 draws a random centre; 1..7 set that centre. Then the introduction ends.
class BtnCentre : public ChakraChoiceButton {
 public:
  void pushButton() override;

 protected:
  BtnCentre(CycleParts& app, std::string_view className, int centre)
      : ChakraChoiceButton(app, className), centre_(centre) {}

 private:
  int centre_;
};

template <int Centre>
class BtnCOf : public BtnCentre {
 public:
  explicit BtnCOf(CycleParts& app) : BtnCentre(app, kNames[Centre], Centre) {}

 private:
  static constexpr std::string_view kNames[8] = {"BtnC0", "BtnC1", "BtnC2", "BtnC3",
                                                 "BtnC4", "BtnC5", "BtnC6", "BtnC7"};
};

class BtnC0 final : public BtnCOf<0> {
  using BtnCOf::BtnCOf;
};
class BtnC1 final : public BtnCOf<1> {
  using BtnCOf::BtnCOf;
};
class BtnC2 final : public BtnCOf<2> {
  using BtnCOf::BtnCOf;
};
class BtnC3 final : public BtnCOf<3> {
  using BtnCOf::BtnCOf;
};
class BtnC4 final : public BtnCOf<4> {
  using BtnCOf::BtnCOf;
};
class BtnC5 final : public BtnCOf<5> {
  using BtnCOf::BtnCOf;
};
class BtnC6 final : public BtnCOf<6> {
  using BtnCOf::BtnCOf;
};
class BtnC7 final : public BtnCOf<7> {
  using BtnCOf::BtnCOf;
};

// The random tour.
class BtnCTour final : public ChakraChoiceButton {
 public:
  explicit BtnCTour(CycleParts& app) : ChakraChoiceButton(app, "BtnCTour") {}
  void pushButton() override;
};

// The grand tour: every direction at every centre.
class BtnCTourL final : public ChakraChoiceButton {
 public:
  explicit BtnCTourL(CycleParts& app) : ChakraChoiceButton(app, "BtnCTourL") {}
  void pushButton() override;
};

}  // namespace cr
