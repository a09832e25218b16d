// The start screen's start button: leaves the start screen for the practice.
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class GuidedStartButton;
class MainFigureDriver;
class RestartButton;
class StartText;
class StartWhiteBackground;

class StartButton : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          mainFigure(s.mainFigure),
          startText(s.startText),
          startWhiteBackground(s.startWhiteBackground),
          restartButton(s.restartButton),
          guidedStartButton(s.guidedStartButton) {}
    MainFigureDriver& mainFigure;
    StartText& startText;
    StartWhiteBackground& startWhiteBackground;
    RestartButton& restartButton;
    GuidedStartButton& guidedStartButton;
  };

 protected:
  Uses app;

 public:
  explicit StartButton(const Uses& app) : ButtonComponent(app, "BtnStart"), app(app) {}
  void start();

  void pushButton();  // also the guided start's second half
  void show();        // shows the button and clears `started`
  void hide() { deactivateSelf(); }

  bool pressedOnce() const { return started; }  // the start button has been pressed
  // The remembered figures and activity have been taken up (once a run).
  bool rememberedTakenUp() const { return rememberedTaken; }
  void markRememberedTakenUp() { rememberedTaken = true; }

 private:
  bool started = false;
  bool rememberedTaken = false;
};

}  // namespace cr
