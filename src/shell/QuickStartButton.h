// Quick start: a woman and a man side by side, random postures and the upward tour, straight from
// the introduction.
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class ActivityButton;
class CentreCycle;
class FigureChoice;

class QuickStartButton : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          sitActivityButton(s.sitActivityButton),
          randomActivityButton(s.randomActivityButton),
          figureChoice(s.figureChoice),
          cycle(s.cycle) {}
    ActivityButton& sitActivityButton;
    ActivityButton& randomActivityButton;
    FigureChoice& figureChoice;
    CentreCycle& cycle;
  };

 protected:
  Uses app;

 public:
  explicit QuickStartButton(const Uses& app) : ButtonComponent(app, "BtnQuickstart"), app(app) {}
  void start();

  void pushButton();
  // Ends a quick start when the introduction comes back: figure A alone as a man, seated.
  void stopQuickstart();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }

  bool running() const { return panelOpen; }  // a quick start is running

 private:
  bool panelOpen = false;
  void chooseFigures(int entry);  // an entry of the figure-choice dropdown
};

}  // namespace cr
