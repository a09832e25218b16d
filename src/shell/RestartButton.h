// The restart button: back to the introduction, from wherever the practice stands.
#pragma once

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class CentreCycle;
class Narrator;
class PauseButton;
class PracticeJournal;

class RestartButton : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          cycle(s.cycle),
          narrator(s.narrator),
          pause(s.pause),
          practiceJournal(s.practiceJournal) {}
    CentreCycle& cycle;
    Narrator& narrator;
    PauseButton& pause;
    PracticeJournal& practiceJournal;
  };

 protected:
  Uses app;

 public:
  explicit RestartButton(const Uses& app) : ButtonComponent(app, "BtnRestart"), app(app) {}
  void start();

  // Resumes a pause, ends the introduction or tour and sets the cycle so that its next unpaused
  // frame starts the introduction again.
  void pushButton();
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }

  // Set by a restart until consumed by the first posture or the introduction's start.
  bool restarted() const { return restartPressed; }
  void consumeRestart() { restartPressed = false; }

 private:
  bool restartPressed = false;
};

}  // namespace cr
