// The figures' parts (posture drivers, seats, the figure and activity choices): what a component of this
// layer may reach, over the parts of the layers below.
#pragma once

#include "components/Component.h"
#include "environment/EnvironmentParts.h"

namespace cr {

class FigureCues;
class ActivityCodes;
class MainFigureDriver;
class PartnerFigureDriver;
class PostureChoice;
class ActivityPanelButton;
class ActivityButton;
class ActivityButton;
class ActivityButton;
class ActivityButton;
class ActivityButton;
class ActivityButton;
class ActivityButton;
class ActivityButton;
class ActivityButton;
class ActivityButton;
class FigureChoice;
class FigureChoiceButton;
class GenderButton;
class MainSeat;
class PartnerSeat;
class SittingBox;
class StepCodeToggle;
class DirectionInput;

struct FigureParts : EnvironmentParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  FigureParts(const FloorParts& floor, Storage& s)
      : EnvironmentParts(floor, s),
        activityCodes(s.activityCodes),
        mainFigure(s.mainFigure),
        partnerFigure(s.partnerFigure),
        postureChoice(s.postureChoice),
        activityButton(s.activityButton),
        yogaButton(s.yogaButton),
        taiChiButton(s.taiChiButton),
        qiGongButton(s.qiGongButton),
        walkBackwardsButton(s.walkBackwardsButton),
        walkButton(s.walkButton),
        standButton(s.standButton),
        sitActivityButton(s.sitActivityButton),
        prayButton(s.prayButton),
        randomActivityButton(s.randomActivityButton),
        lieDownButton(s.lieDownButton),
        figureChoice(s.figureChoice),
        figureButton(s.figureButton),
        genderButton(s.genderButton),
        mainSeat(s.mainSeat),
        partnerSeat(s.partnerSeat),
        sittingBox(s.sittingBox),
        stepCodeToggle(s.stepCodeToggle),
        directionInput(s.directionInput),
        figureCues(s.links) {}

  ActivityCodes& activityCodes;
  MainFigureDriver& mainFigure;
  PartnerFigureDriver& partnerFigure;
  PostureChoice& postureChoice;
  ActivityPanelButton& activityButton;
  ActivityButton& yogaButton;
  ActivityButton& taiChiButton;
  ActivityButton& qiGongButton;
  ActivityButton& walkBackwardsButton;
  ActivityButton& walkButton;
  ActivityButton& standButton;
  ActivityButton& sitActivityButton;
  ActivityButton& prayButton;
  ActivityButton& randomActivityButton;
  ActivityButton& lieDownButton;
  FigureChoice& figureChoice;
  FigureChoiceButton& figureButton;
  GenderButton& genderButton;
  MainSeat& mainSeat;
  PartnerSeat& partnerSeat;
  SittingBox& sittingBox;
  StepCodeToggle& stepCodeToggle;
  DirectionInput& directionInput;
  FigureCues& figureCues;  // what the figures' controls tell and ask the layers above
};

using FigureComponent = LayerComponent<FigureParts>;

}  // namespace cr
