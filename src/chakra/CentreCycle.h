// The chakra cycle: which centre the user works with, which awareness direction is felt, where the
// 12-second cycle timer stands and which mode runs, the tours, and figure A's chakra marker.
// Others set it through the verbs below and read it through the accessors.
#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

namespace cr {

class ActivityPanelButton;
class CycleCues;
class FigureChoice;
class FigureChoiceButton;
class HeadsetConfig;
class InfoPanelCrystal;
class InfoPanelElement;
class InfoPanelLeftShadow;
class InfoPanelLeftText;
class InfoPanelRightShadow;
class InfoPanelRightText;
class MainFigureDriver;
class MainFigureGlyph;
class MainSecondMarker;
class PartnerCentreMarker;
class PartnerFigureDriver;
class PartnerFigureGlyph;
class PartnerSecondMarker;
class PostureChoice;
class RoomCube;
class SkyController;

class DirectionButton;

// What the cycle does in a period. The modes follow each other in this order, and the numbers are
// the ones the cycle counts them by.
enum class CycleMode { Question = 0, Follow = 1, Move = 2, Sway = 3 };

// Which way a tour walks the centres.
enum class TourMode { Downward = -1, Random = 0, Upward = 1 };

// The awareness the cycle holds: a direction 0..9 (Up, Down, Front, Back, Right, Left, Center,
// Scatter, Self, Other), a body place between two (4.2, the elbows) where the narration names one,
// or one of the named states. The number is what the narration's tables and the help page's
// anchors are keyed by.
struct Awareness {
  float number = 0;
  static const Awareness ground;  // the feet on the ground
  static const Awareness reset;   // after a restart, before anything is chosen
  static const Awareness none;    // nothing to feel: the question, move and sway modes
  static constexpr Awareness direction(int d) { return Awareness{static_cast<float>(d)}; }
  constexpr bool operator==(const Awareness&) const = default;
};
inline constexpr Awareness Awareness::ground{-1};
inline constexpr Awareness Awareness::reset{-2};
inline constexpr Awareness Awareness::none{-3};

// One room piece with its world position and local scale at start-up.
struct RoomPiece {
  Node node;
  Vector3 origPos{};
  Vector3 origScale{};
};

class CentreCycle : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          headset(s.headset),
          roomCube(s.roomCube),
          sky(s.sky),
          mainFigure(s.mainFigure),
          partnerFigure(s.partnerFigure),
          postureChoice(s.postureChoice),
          activityButton(s.activityButton),
          figureChoice(s.figureChoice),
          figureButton(s.figureButton),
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
          partnerMarker(s.partnerMarker),
          mainSecondMarker(s.mainSecondMarker),
          partnerSecondMarker(s.partnerSecondMarker),
          cycleCues(s.cycleCues) {}
    HeadsetConfig& headset;
    RoomCube& roomCube;
    SkyController& sky;
    MainFigureDriver& mainFigure;
    PartnerFigureDriver& partnerFigure;
    PostureChoice& postureChoice;
    ActivityPanelButton& activityButton;
    FigureChoice& figureChoice;
    FigureChoiceButton& figureButton;
    MainFigureGlyph& mainGlyph;
    PartnerFigureGlyph& partnerGlyph;
    InfoPanelLeftText& infoLeftText;
    InfoPanelLeftShadow& infoLeftShadow;
    InfoPanelCrystal& infoCrystal;
    InfoPanelRightText& infoRightText;
    InfoPanelRightShadow& infoRightShadow;
    InfoPanelElement& infoElement;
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
    PartnerCentreMarker& partnerMarker;
    MainSecondMarker& mainSecondMarker;
    PartnerSecondMarker& partnerSecondMarker;
    CycleCues& cycleCues;
  };

 protected:
  Uses app;

 public:
  explicit CentreCycle(const Uses& app) : Component(app, "Chakra"), app(app) {}

  void start();
  void update();

  // Cycle driver
  void nextChakraNum();
  void changeChakra();
  void shortenDelayTime();
  void stopRandomMode(int delayToNext);
  void chooseRandomCenter();
  float newPingPong() const;
  void startAtGround();
  void restartCycle();
  void startAtRandomChakra();
  void countChakraCyclesFlow();
  // Periods an exercise lasts in a routine's count (countChakraCyclesFlow); 0 for an exercise the
  // count sets no limit for.
  static int flowCountLimit(int exercise);

  // Centre choice and awareness moves
  void chooseCenter();
  void moveAwareness();
  void setGlyph();
  void showMoveButtons();
  void hideMoveButtons();
  void hideButtons();
  void showOptionButtons();
  void hideOptionButtons();

  // Tours
  void startTour();
  void startTourL();
  void nextTourStep();
  void doTourStep();
  void stopTour();
  void saveTourState();
  void loadTourState();

  // Bounds and room-piece transitions
  bool showChakraQuery(bool isLeft, bool isB);
  bool showHideChakra(bool isLeft, bool isB, Drawable renderer);
  void showBounds(Node obj, Drawable renderer, bool isSideA, int isLeft);
  // Reduced motion: the room pieces are drawn where they stood at start-up, still; they keep
  // moving for the program (and the trace). The markers are held at rest by showBounds.
  void holdRoomStill();
  void resetOtherRooms();
  void resetEnvironmentColors();
  void transitionScaleOthers();
  void transitionPositionOthers();
  void startTransition();
  void startTransition(int frames) {
    transStepsLeft = frames;
    isTransitioning = true;
  }
  void stopTransition();
  // One glide step: a uniform scale from the x components only, and a position component by component.
  Vector3 scaleStep(Vector3 oldScale, Vector3 scaleGoal) const;
  Vector3 posStep(Vector3 oldPos, Vector3 posGoal) const;

  // Glyphs and the information panel
  void changeChakraText(const std::string& textL_, const std::string& textR_);
  void showLSideInfo();
  void hideLSideInfo();
  void showRSideInfo();
  void hideRSideInfo();
  void chooseRandomGlyph();

  // The diagnostic line logged at each period end.
  std::string periodLine() const;

  // The glyph table's resource names, in its order.
  static std::string glyphName(int index);
  static constexpr int kGlyphCount = 42;
  // How far side by side figures pull their markers towards the middle, per unit of depth.
  static constexpr float xzFactor = 0.09f;

  // ---- verbs that set the cycle ----
  // The centre worked with, 1 root .. 7 crown, without choosing it (chooseCenter does that).
  void setCentre(int centre) { centerNum = centre; }
  void setCentreColour(Colour c) { chakraColor = c; }
  void setAwareness(Awareness a) { chakraNum = a; }
  // The awareness held still where it is: the reset after a restart, none while a routine starts.
  void holdAwareness(Awareness a) {
    chakraNum = a;
    deltaChakra = 0;
  }
  // +1 up the body, -1 down, 0 hold; stepHeading moves it one step, never past up or down.
  void setHeading(int heading) { deltaChakra = heading; }
  void stepHeading(int by) {
    const int next = deltaChakra + by;
    deltaChakra = next > 1 ? 1 : next < -1 ? -1 : next;
  }
  void setDroppedDown(bool dropped) { justDroppedDown = dropped; }
  void setMode(CycleMode mode) { chakraMode = mode; }
  void setMode(CycleMode mode, int periodsLeft) {
    chakraMode = mode;
    chakrasLeftThisMode = periodsLeft;
  }
  // The last sway period with its timer run out: the next cycle frame opens the introduction.
  void queueIntroduction() {
    setMode(CycleMode::Sway, 2);
    timeLeft = 0;
  }
  // The introduction is over: the period it held counts and the next one ends in `seconds`.
  void resumeAfterIntroduction(float seconds) {
    chakrasLeftThisMode -= 1;
    timeLeft = seconds;
  }
  // A routine runs one sway period only: the second would open the introduction.
  void swayOnce() {
    if (chakraMode == CycleMode::Sway && chakrasLeftThisMode == 2) chakrasLeftThisMode = 1;
  }
  // The current period ends in `seconds`.
  void restartTimer(float seconds) { timeLeft = seconds; }
  void setRoutinePeriods(int count) { chakraCycleCount = count; }
  void startRandomMode() { randomMode = true; }
  void setMidPeriodChecked(bool checked) { checkedMidTime = checked; }
  void setPeriodPhase(float phase) { percent = phase; }
  void setSwingSeconds(float seconds) { time_ = seconds; }
  void setFigureMale(bool male) { oneIfMale = male ? 1 : 0; }
  void seeFromBack(bool fromBack) { oneIfFromBack = fromBack ? 1 : 0; }
  // The markers' swing as seen from the camera turned by `radians` about the vertical axis:
  // +90 degrees takes (0, 0, 1) to (1, 0, 0).
  void turnDisplacement(float radians);
  // The markers' swing before and after the turn, as setGlyph and turnDisplacement leave them.
  void setDisplacement(Vector3 displacement, Vector3 turned) {
    lbDisplacement_ = displacement;
    lbDisplacementRotated_ = turned;
  }
  void setTourMode(TourMode mode) { tourMode = mode; }
  // Out of the tour without ending it: a saved tour state can take it up again.
  void leaveTour() { doingTour = false; }
  // The pictures the cycle shows: glyph `index` of the table, centre `centre`'s crystal and element.
  void setGlyphSprite(int index, Sprite s) { glyphSprite[index] = std::move(s); }
  void setCentreSprites(int centre, Sprite crystal, Sprite element) {
    crystalImage[centre - 1] = std::move(crystal);
    elementImage[centre - 1] = std::move(element);
  }
  // The scale the front room piece glides back to.
  void setFrontRestScale(Vector3 scale) { roomF_.origScale = scale; }

  // ---- what the others read ----
  int centre() const { return centerNum; }
  Awareness awareness() const { return chakraNum; }
  int heading() const { return deltaChakra; }
  bool droppedDown() const { return justDroppedDown; }
  CycleMode mode() const { return chakraMode; }
  int periodsPerMode() const { return chakrasPerMode; }
  int periodsLeftInMode() const { return chakrasLeftThisMode; }
  int routinePeriods() const { return chakraCycleCount; }  // periods a routine has counted
  float secondsLeft() const { return timeLeft; }           // in the current period
  float periodSeconds() const { return delayTimeChakra; }  // what the timer restarts from
  float referenceSeconds() const { return delayTime; }     // the length percent is taken against
  float pressSeconds() const { return delayTimePress; }    // the reference after a step press
  float periodPhase() const { return percent; }            // 1 at the start and end of a period, 0 at its middle
  bool midPeriodChecked() const { return checkedMidTime; }
  bool inRandomMode() const { return randomMode; }
  int randomSteps() const { return randomCount; }
  float swingSeconds() const { return time_; }  // since the last change of awareness direction
  float swingColour() const { return pingPongColor_; }  // 0 at rest .. 1 at the far end
  int oneIfSeenFromBack() const { return oneIfFromBack; }
  Vector3 displacement() const { return lbDisplacement_; }
  Vector3 turnedDisplacement() const { return lbDisplacementRotated_; }
  Vector3 markerAnchor() const { return chakraCameraPos; }
  Drawable glyphDrawable() const { return renderer_; }
  const Sprite& glyphSpriteAt(int index) const { return glyphSprite[index]; }
  bool hasCentreSprites(int centre) const { return crystalImage[centre - 1] && elementImage[centre - 1]; }
  int glyphIndex() const { return glyphIx; }
  Colour colour() const { return chakraColor; }
  Colour directionColour() const { return dirColor; }
  Colour directionColourLight() const { return dirColorL; }
  const std::string& elementName() const { return strElement; }
  float sitDepth() const { return sitDelta; }
  bool gliding() const { return isTransitioning; }
  int glideFramesLeft() const { return transStepsLeft; }
  // The room piece named `name` in the scene ("roomF", "roomFLU", ...); an empty piece for any other.
  const RoomPiece& roomPiece(std::string_view name) const;

  // Tours
  bool touring() const { return doingTour; }
  bool grandTouring() const { return grandTour; }
  TourMode tour() const { return tourMode; }
  int tourCentre() const { return tourStep; }
  int tourDirectionStep() const { return tourSubStep; }  // 1..10 walk the directions in a grand tour
  bool tourUpward() const { return tourUp; }
  bool tourRestored() const { return tourStateLoaded; }
  struct SavedTour {
    bool doingTour, grandTour, tourUp;
    int tourStep, tourSubStep, centre;
  };
  SavedTour savedTour() const {
    return {savedDoingTour, savedGrandTour, savedTourUp, savedTourStep, savedTourSubStep, savedCenterNum};
  }

 private:
  // ---- state, in declared order ----
  Node object_;        // figure A's chakra marker (the object carrying this component)
  Drawable renderer_;  // shows the glyph of the current awareness direction
  Drawable light_;     // the marker's material (its colour is set each frame)
  int centerNum = 0;    // 1 root .. 7 crown after start-up
  Vector3 chakraCameraPos{};
  Awareness chakraNum{};
  CycleMode chakraMode = CycleMode::Question;
  int chakrasPerMode = 3;
  int chakrasLeftThisMode = 0;
  int chakraCycleCount = 0;
  int deltaChakra = 0;  // +1 up, -1 down, 0 hold
  bool justDroppedDown = false;
  int oneIfMale = 1;
  int oneIfFromBack = 0;
  Vector3 lbDisplacement_{};
  Vector3 lbDisplacementRotated_{};
  float pingPongValue_ = 0;   // -22.5 .. 22.5
  float pingPongColor_ = 0;   // 0 .. 1
  float delayTime = 12;        // seconds; reference length for percent and the mid-period check
  float delayTimeChakra = 12;  // seconds; what the timer restarts from
  float delayTimePress = 0.5f;
  float timeLeft = 12;  // seconds left in the period
  float percent = 0;  // 1 at the start and end of a period, 0 at its middle
  bool randomMode = false;
  int randomCount = 0;
  std::array<Sprite, 7> elementImage{};  // index = centre number - 1
  std::array<Sprite, 7> crystalImage{};
  std::array<Sprite, kGlyphCount> glyphSprite{};
  int glyphIx = 0;
  float newR = 0, newG = 0, newB = 0;
  Colour dirColor{};
  Colour dirColorL{};
  Colour chakraColor{1, 1, 1, 1};
  Colour changingColor{};
  std::string chakraDescr, chakraDescr2, chakraDescr3, strCrystal, strElement;
  // Room pieces, in the declared order FLU, FRU, FLD, FRD, BLU, BRU, BLD, BRD, F, B, L, R, U, D.
  RoomPiece roomFLU_, roomFRU_, roomFLD_, roomFRD_, roomBLU_, roomBRU_, roomBLD_, roomBRD_, roomF_,
      roomB_, roomL_, roomR_, roomU_, roomD_;
  bool isTransitioning = false;
  int transStepsLeft = 0;  // frames
  float time_ = 0;        // seconds since the last change of awareness direction
  bool doingTour = false;
  TourMode tourMode = TourMode::Random;
  int tourStep = 0;
  bool tourUp = false;
  bool grandTour = false;
  int tourSubStep = 0;
  bool savedDoingTour = false;
  int savedTourStep = 0;
  bool savedTourUp = false;
  bool savedGrandTour = false;
  int savedTourSubStep = 0;
  int savedCenterNum = 0;
  bool tourStateLoaded = false;
  bool checkedMidTime = false;
  float sitDelta = 0.05f;  // how far the seated figure sinks; read by the chakra light

  // All four markers show the same glyph.
  void showGlyphOnMarkers(const Sprite& glyph) const;
  // The thirteen room pieces other than "roomF", in the order they are placed and glided.
  std::array<RoomPiece*, 13> otherRooms();
  std::array<DirectionButton*, 10> moveButtons();
  // The directions without displacement pulse: the marker's and the front piece's scale factors
  // at swing `c` (0 at rest, 1 at the far end); 0 for the marker where the direction does not pulse.
  struct Pulse {
    float marker = 0, room = 0;
  };
  Pulse pulseAt(float c) const;
};

}  // namespace cr
