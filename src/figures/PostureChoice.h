// The posture dropdown: entries 0..8 stand for posture numbers 1..9 (introduction, yoga, tai chi,
// qi gong, walking backwards, walking, standing, seated, praying). Applying a posture sets both
// figures' "qCode" and "sit", resets their step code once the introduction posture has been applied,
// restarts the posture narration and records the activity as an Act code.
#pragma once

#include "platform/Component.h"
#include "platform/Scene.h"

namespace cr {

class ActivityPanelButton;
class FigureChoice;
class FigureCues;
class MainFigureDriver;
class PartnerFigureDriver;

class PostureChoice : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          mainFigure(s.mainFigure),
          partnerFigure(s.partnerFigure),
          activityButton(s.activityButton),
          figureChoice(s.figureChoice),
          figureCues(s.figureCues) {}
    MainFigureDriver& mainFigure;
    PartnerFigureDriver& partnerFigure;
    ActivityPanelButton& activityButton;
    FigureChoice& figureChoice;
    FigureCues& figureCues;
  };

 protected:
  Uses app;

 public:
  explicit PostureChoice(const Uses& app) : Component(app, "DdownPosture"), app(app) {}
  void start();
  void update() {}

  // Applies the posture of the dropdown's entry, or in random mode a random step from the last
  // posture. Bound to the dropdown, so an operation that sets a new entry and then calls it applies
  // a posture twice.
  void valueChanged(int ignored = 0);
  // `newValue` is a dropdown entry (posture number - 1).
  void changeValueProgrammatically(int newValue);
  // Entry Act::stand, which is posture 8: seated.
  void neutralPosture();
  // The Act code a routine's hand-over of dropdown entry `entry` (changeValueProgrammatically)
  // gives, outside random mode; `current` for an entry with no posture of its own.
  static int exerciseOfEntry(int entry, int current);
  void show();
  void hide();

  // ---- what the others set ----
  // The posture number 1..9 taken as current; 0 as before the first posture.
  void setPosture(int posture) { value = posture; }
  void setActivity(int act) { exercise = act; }  // an Act code
  // Random mode: each change takes a random step from the last posture.
  void setRandomPostures(bool on) { randomPosture = on; }

  // ---- what the others read ----
  int posture() const { return value; }  // 1..9 of the current posture; 0 before the first
  int activity() const { return exercise; }  // the Act code of the current activity
  bool randomPostures() const { return randomPosture; }
  bool introPostureApplied() const { return startedOnce; }
  // The posture last changed to tai chi, yoga, the upper or the lower body; cleared on every change.
  bool changedToExercisePosture() const { return postureChangedtoTaiChiYogaUpBodyLowBody; }
  Dropdown dropdown() const { return dropdown_; }

 private:
  // ---- state, in declared order ----
  int value = 0;  // posture number 1..9 of the current posture; 0 before the first
  Image image_;
  Node label_;  // child 0
  Node arrow_;  // child 1
  Dropdown dropdown_;
  bool postureChangedtoTaiChiYogaUpBodyLowBody = false;  // cleared on every change
  bool startedOnce = false;                              // the introduction posture has been applied
  int exercise = 0;                                      // Act code of the current activity
  bool randomPosture = false;
};

}  // namespace cr
