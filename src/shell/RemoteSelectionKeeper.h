// Keeps a usable selection on the television box, where the remote can only move the selection:
// when the selected control is gone (deactivated, or off the screen), the control that matters
// most in the current state takes the selection.
#pragma once

#include "platform/Component.h"

namespace cr {

class ActivityButton;
class ActivityPanelButton;
class DescriptionCloseButton;
class IntroDescription;
class Narrator;
class QuickCalmButton;
class RestartButton;

class RemoteSelectionKeeper : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          activityButton(s.activityButton),
          yogaButton(s.yogaButton),
          narrator(s.narrator),
          introDescription(s.introDescription),
          descriptionCloseButton(s.descriptionCloseButton),
          restartButton(s.restartButton),
          quickCalm(s.quickCalm) {}
    ActivityPanelButton& activityButton;
    ActivityButton& yogaButton;
    Narrator& narrator;
    IntroDescription& introDescription;
    DescriptionCloseButton& descriptionCloseButton;
    RestartButton& restartButton;
    QuickCalmButton& quickCalm;
  };

 protected:
  Uses app;

 public:
  explicit RemoteSelectionKeeper(const Uses& app) : Component(app, "PS4TouchPadFix"), app(app) {}
  void update();

 private:
  Node selObject;  // the control selected in the current frame
};

}  // namespace cr
