// The introduction's choices: the centre buttons BtnC1 .. BtnC7 pick a centre, BtnC0 a random
// one; the tour buttons BtnCTour (random tour) and BtnCTourL (grand tour) start a tour. The centre
// buttons are one class that differs by the centre number.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Scene.h"

namespace cr {

class CentreCycle;
class CycleCues;

class ChakraChoiceButton : public Component {
 public:
  // Binds the press.
  void start();
  void update() {}
  virtual void pushButton() = 0;

  Button button() const { return button_; }

 protected:
  Button button_;
  Text text_;  // from the scene; no operation uses it
  ChakraChoiceButton(const Uses& app, std::string_view className) : Component(app, className) {}
};

// Centre 0 draws a random centre; 1..7 set that centre. Then the introduction ends.
class CentreButton : public ChakraChoiceButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ChakraChoiceButton::Uses {
    template <class From>
    explicit Uses(From& s) : ChakraChoiceButton::Uses(s), cycle(s.cycle), cycleCues(s.cycleCues) {}
    CentreCycle& cycle;
    CycleCues& cycleCues;
  };

 protected:
  Uses app;

 public:
  void pushButton() override;

  // `centre` 0 is the random choice (BtnC0), 1..7 the centres (BtnC1 .. BtnC7).
  CentreButton(const Uses& app, int centre) : ChakraChoiceButton(app, kNames[centre]), app(app), centre_(centre) {}

 private:
  static constexpr std::string_view kNames[8] = {"BtnC0", "BtnC1", "BtnC2", "BtnC3",
                                                 "BtnC4", "BtnC5", "BtnC6", "BtnC7"};
  int centre_;
};

// The random tour.
class RandomTourButton final : public ChakraChoiceButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ChakraChoiceButton::Uses {
    template <class From>
    explicit Uses(From& s) : ChakraChoiceButton::Uses(s), cycle(s.cycle) {}
    CentreCycle& cycle;
  };

 protected:
  Uses app;

 public:
  explicit RandomTourButton(const Uses& app) : ChakraChoiceButton(app, "BtnCTour"), app(app) {}
  void pushButton() override;
};

// The grand tour: every direction at every centre.
class GrandTourButton final : public ChakraChoiceButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ChakraChoiceButton::Uses {
    template <class From>
    explicit Uses(From& s) : ChakraChoiceButton::Uses(s), cycle(s.cycle) {}
    CentreCycle& cycle;
  };

 protected:
  Uses app;

 public:
  explicit GrandTourButton(const Uses& app) : ChakraChoiceButton(app, "BtnCTourL"), app(app) {}
  void pushButton() override;
};

}  // namespace cr
