// Every part of the App as one struct of references: the components, the platform services, the
// build configuration, the list of built components and the interfaces the lower layers call
// upwards through. Each component's own `Uses` is bound from it when the App builds the component;
// only the App's side (the App, the layers' links, the tests) sees it whole.
//
// The members are references into the App's storage, bound before the components are built: a
// component may keep its collaborators but must not use another component in its constructor.
#pragma once

#include <vector>

#include "platform/Platform.h"

namespace cr {

// Declarations are enough here because the struct holds only references, so including this header
// pulls in no component's header. A source that calls a component through its reference must
// include that component's header itself. App.cpp, which instantiates the constructor below,
// includes app/LayerLinks.h first, because binding the links object to the cues references needs
// its full type.
class Component;
class ActivityButton;
class ActivityCodes;
class ActivityPanelButton;
struct AppConfig;
class CentreButton;
class CentreCycle;
class CirclingLight;
class ControlsGuide;
// Not bound like a component: CycleCues, FigureCues, NarrationCues and RoomCues are all bound to
// the one links object in the storage, instead of to a storage member of the same name.
class CycleCues;
class DescriptionCloseButton;
class DirectionButton;
class DirectionInput;
class ExerciseDropdown;
class ExitButton;
class ExitPanel;
class FigureChoice;
class FigureChoiceButton;
class FigureCues;
class FlowNoButton;
class FlowRoutineEntry;
class FlowYesButton;
class GenderButton;
class GrandTourButton;
class GuidedRoutineEntry;
class GuidedStartButton;
class HeadsetCaption;
class HeadsetConfig;
class HelpButton;
class HiddenStartPart;
class InfoPanelCrystal;
class InfoPanelElement;
class InfoPanelLeftShadow;
class InfoPanelLeftText;
class InfoPanelRightShadow;
class InfoPanelRightText;
class InstructionsButton;
class IntroCloseButton;
class IntroCover;
class IntroDescription;
class JournalPage;
class MainFigureDriver;
class MainFigureGlyph;
class MainSeat;
class MainSecondMarker;
class NarrationCues;
class Narrator;
class OptionsButton;
class OptionsMenuToggle;
class OrbitCamera;
class PanelNextButton;
class PartnerCentreMarker;
class PartnerFigureDriver;
class PartnerFigureGlyph;
class PartnerSeat;
class PartnerSecondMarker;
class PauseButton;
class PostureChoice;
class PracticeJournal;
class QuickCalmButton;
class QuickStartButton;
class QuitButton;
class RandomTourButton;
class RemoteSelectionKeeper;
class RestartButton;
class ResumeButton;
class RoomCube;
class RoomCues;
class RotateViewButton;
class RoutineCycleCounter;
class RoutineRunner;
class SafeArea;
class SecondRoomSurface;
class SelectionScroller;
class ShortcutsCard;
class SitStandButton;
class SittingBox;
class SkyController;
class SleepTimerEntry;
class SoundButton;
class StartButton;
class StartText;
class StartTextBackground;
class StartWhiteBackground;
class StepCodeToggle;
class TimerCancelButton;
class TimerHoursDropdown;
class TimerMinutesDropdown;
class TimerStartButton;
class VideoStartButton;
class VideoStopButton;
class ViewingFaceButton;

// App::Components builds its links first, then this struct, then the components, handing this to
// the Uses of each one. The constructor is a template because that storage type is private to the
// App and defined only in App.cpp. To add a component here, declare its class, add the reference
// and bind it in the constructor under the member name used in app/ComponentList.h. A reference
// left unbound does not compile. The struct cannot be assigned, and a copy would refer to the same
// objects.
struct AppParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  AppParts(Platform& p, const AppConfig& c, std::vector<const Component*>& b, Storage& s)
      : platform(p),
        config(c),
        built(b),
        headset(s.headset),
        roomCube(s.roomCube),
        sky(s.sky),
        secondRoom(s.secondRoom),
        roomCues(s.links),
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
        figureCues(s.links),
        mainGlyph(s.mainGlyph),
        partnerGlyph(s.partnerGlyph),
        infoLeftText(s.infoLeftText),
        infoLeftShadow(s.infoLeftShadow),
        infoCrystal(s.infoCrystal),
        infoRightText(s.infoRightText),
        infoRightShadow(s.infoRightShadow),
        infoElement(s.infoElement),
        directionUp(s.directionUp),
        directionDown(s.directionDown),
        directionFront(s.directionFront),
        directionBack(s.directionBack),
        directionRight(s.directionRight),
        directionLeft(s.directionLeft),
        directionCentre(s.directionCentre),
        directionScatter(s.directionScatter),
        directionSelf(s.directionSelf),
        directionOther(s.directionOther),
        cycle(s.cycle),
        partnerMarker(s.partnerMarker),
        mainSecondMarker(s.mainSecondMarker),
        partnerSecondMarker(s.partnerSecondMarker),
        circlingLight(s.circlingLight),
        randomCentreButton(s.randomCentreButton),
        rootButton(s.rootButton),
        sacralButton(s.sacralButton),
        solarPlexusButton(s.solarPlexusButton),
        heartButton(s.heartButton),
        throatButton(s.throatButton),
        browButton(s.browButton),
        crownButton(s.crownButton),
        randomTourButton(s.randomTourButton),
        grandTourButton(s.grandTourButton),
        cycleCues(s.links),
        camera(s.camera),
        viewingFace(s.viewingFace),
        rotateView(s.rotateView),
        sitStand(s.sitStand),
        narrator(s.narrator),
        introDescription(s.introDescription),
        soundButton(s.soundButton),
        headsetCaption(s.headsetCaption),
        introCloseButton(s.introCloseButton),
        descriptionCloseButton(s.descriptionCloseButton),
        instructionsButton(s.instructionsButton),
        panelNextButton(s.panelNextButton),
        introCover(s.introCover),
        startText(s.startText),
        startTextBackground(s.startTextBackground),
        startWhiteBackground(s.startWhiteBackground),
        helpButton(s.helpButton),
        narrationCues(s.links),
        routines(s.routines),
        exerciseDropdown(s.exerciseDropdown),
        timerHours(s.timerHours),
        timerMinutes(s.timerMinutes),
        timerStartButton(s.timerStartButton),
        timerCancelButton(s.timerCancelButton),
        flowEntry(s.flowEntry),
        flowYes(s.flowYes),
        flowNo(s.flowNo),
        videoStart(s.videoStart),
        videoStop(s.videoStop),
        sleepTimerEntry(s.sleepTimerEntry),
        guidedRoutineEntry(s.guidedRoutineEntry),
        routineCycleCounter(s.routineCycleCounter),
        pause(s.pause),
        restartButton(s.restartButton),
        startButton(s.startButton),
        guidedStartButton(s.guidedStartButton),
        hiddenStartPart(s.hiddenStartPart),
        quickStart(s.quickStart),
        quickCalm(s.quickCalm),
        resumeButton(s.resumeButton),
        exitButton(s.exitButton),
        quitButton(s.quitButton),
        options(s.options),
        optionsScroller(s.optionsScroller),
        exitPanel(s.exitPanel),
        optionsMenuToggle(s.optionsMenuToggle),
        shortcutsCard(s.shortcutsCard),
        journalPage(s.journalPage),
        practiceJournal(s.practiceJournal),
        safeArea(s.safeArea),
        selectionKeeper(s.selectionKeeper),
        controlsGuide(s.controlsGuide) {}

  // The App's own platform, whose scene is built before the storage. A component's constructor can
  // therefore already look up its scene objects through it, even though the other components are
  // not ready yet.
  Platform& platform;
  // Refers to the App's own copy of the configuration, which is declared first in the App and so
  // outlives the components. It is const: what is set at construction stays fixed for the life of
  // the App.
  const AppConfig& config;
  // This has to be a reference to the App's vector, not a copy: it is bound while the vector is
  // still empty, before the first component is built, and a copy would stay empty.
  std::vector<const Component*>& built;  // every component built, in the order it was built
  // From here on the references point at storage that is not yet constructed when they are bound.
  // Taking the address is allowed then, but calling through it is not until that component is
  // built. At the end the storage is torn down in reverse order, so a component's destructor must
  // not use a component built after it.
  HeadsetConfig& headset;
  RoomCube& roomCube;
  SkyController& sky;
  SecondRoomSurface& secondRoom;
  // The only one of the four cues references that is const, so just the const methods of RoomCues
  // can be called through it. The links object behind it is complete when this is bound, because
  // the storage declares it before the parts.
  const RoomCues& roomCues;
  ActivityCodes& activityCodes;
  MainFigureDriver& mainFigure;
  PartnerFigureDriver& partnerFigure;
  PostureChoice& postureChoice;
  // Has a type of its own, ActivityPanelButton, despite the member's name; the ActivityButton
  // members are the ten that follow.
  ActivityPanelButton& activityButton;
  // These ten members share one type, so the compiler cannot tell them apart: binding yogaButton
  // to s.taiChiButton would still compile. Check the names on both sides when editing the
  // constructor. The same holds for the direction and centre buttons below.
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
  // Bound to the same links object as roomCues, but not const, so methods that change state can be
  // called through it. It lets the figures' layer call upwards without knowing the components that
  // answer.
  FigureCues& figureCues;
  MainFigureGlyph& mainGlyph;
  PartnerFigureGlyph& partnerGlyph;
  InfoPanelLeftText& infoLeftText;
  InfoPanelLeftShadow& infoLeftShadow;
  InfoPanelCrystal& infoCrystal;
  InfoPanelRightText& infoRightText;
  InfoPanelRightShadow& infoRightShadow;
  InfoPanelElement& infoElement;
  // Ten separate objects of one class, told apart here only by the member name. The type alone
  // does not say which direction a reference stands for, so a Uses has to pick the right member by
  // name.
  DirectionButton& directionUp;
  DirectionButton& directionDown;
  DirectionButton& directionFront;
  DirectionButton& directionBack;
  DirectionButton& directionRight;
  DirectionButton& directionLeft;
  DirectionButton& directionCentre;
  DirectionButton& directionScatter;
  DirectionButton& directionSelf;
  DirectionButton& directionOther;
  CentreCycle& cycle;
  PartnerCentreMarker& partnerMarker;
  MainSecondMarker& mainSecondMarker;
  PartnerSecondMarker& partnerSecondMarker;
  CirclingLight& circlingLight;
  // Eight objects share this class, the random choice among them. The two tour buttons after them
  // have classes of their own and cannot be passed where a CentreButton is expected.
  CentreButton& randomCentreButton;
  CentreButton& rootButton;
  CentreButton& sacralButton;
  CentreButton& solarPlexusButton;
  CentreButton& heartButton;
  CentreButton& throatButton;
  CentreButton& browButton;
  CentreButton& crownButton;
  RandomTourButton& randomTourButton;
  GrandTourButton& grandTourButton;
  // Bound to the links object too. A call through it reaches the links, which were given the whole
  // storage, so it may only be made once the components it leads to are built.
  CycleCues& cycleCues;
  OrbitCamera& camera;
  ViewingFaceButton& viewingFace;
  RotateViewButton& rotateView;
  SitStandButton& sitStand;
  Narrator& narrator;
  IntroDescription& introDescription;
  SoundButton& soundButton;
  HeadsetCaption& headsetCaption;
  IntroCloseButton& introCloseButton;
  DescriptionCloseButton& descriptionCloseButton;
  InstructionsButton& instructionsButton;
  PanelNextButton& panelNextButton;
  IntroCover& introCover;
  StartText& startText;
  StartTextBackground& startTextBackground;
  StartWhiteBackground& startWhiteBackground;
  HelpButton& helpButton;
  // The last of the four references to the links object. All four name the same object, so
  // replacing what answers one of them means changing the links, not this struct.
  NarrationCues& narrationCues;
  RoutineRunner& routines;
  ExerciseDropdown& exerciseDropdown;
  TimerHoursDropdown& timerHours;
  TimerMinutesDropdown& timerMinutes;
  TimerStartButton& timerStartButton;
  TimerCancelButton& timerCancelButton;
  FlowRoutineEntry& flowEntry;
  FlowYesButton& flowYes;
  FlowNoButton& flowNo;
  VideoStartButton& videoStart;
  VideoStopButton& videoStop;
  SleepTimerEntry& sleepTimerEntry;
  GuidedRoutineEntry& guidedRoutineEntry;
  RoutineCycleCounter& routineCycleCounter;
  PauseButton& pause;
  RestartButton& restartButton;
  StartButton& startButton;
  GuidedStartButton& guidedStartButton;
  HiddenStartPart& hiddenStartPart;
  QuickStartButton& quickStart;
  QuickCalmButton& quickCalm;
  ResumeButton& resumeButton;
  ExitButton& exitButton;
  QuitButton& quitButton;
  // Like pause and routines above, this member's name is shorter than its type's. The constructor
  // looks members up by name, so renaming one in the component list means renaming its initialiser
  // here as well.
  OptionsButton& options;
  SelectionScroller& optionsScroller;
  ExitPanel& exitPanel;
  OptionsMenuToggle& optionsMenuToggle;
  ShortcutsCard& shortcutsCard;
  JournalPage& journalPage;
  PracticeJournal& practiceJournal;
  SafeArea& safeArea;
  RemoteSelectionKeeper& selectionKeeper;
  // References are bound in the order of these declarations, whatever order the constructor
  // writes. Both lists stand in the same order, so put a new member at the same place in each;
  // compilers can warn when they differ. This order does not decide when components are built or
  // started: app/ComponentList.h does.
  ControlsGuide& controlsGuide;
};

}  // namespace cr
