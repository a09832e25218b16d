// The chakra cycle: which centre the user works with, which awareness direction is felt, where the
// 12-second cycle timer stands and which mode runs, the tours, and figure A's chakra marker.
// Other components read and write these fields directly.
#pragma once

#include <array>
#include <string>

#include "app/Component.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

namespace cr {

class DirectionButton;

// One room piece with its world position and local scale at start-up.
struct RoomPiece {
  Node node;
  Vector3 origPos{};
  Vector3 origScale{};
};

class CentreCycle : public Component {
 public:
  explicit CentreCycle(App& app) : Component(app, "Chakra") {}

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

  // ---- state, in declared order ----
  Node object_;        // figure A's chakra marker (the object carrying this component)
  Drawable renderer_;  // shows the glyph of the current awareness direction
  Drawable light_;     // the marker's material (its colour is set each frame)
  int centerNum = 0;    // 1 root .. 7 crown after start-up
  Vector3 chakraCameraPos{};
  float chakraNum = 0;  // whole number -3..9: direction 0..9, -1 ground, -2 reset, -3 none
  int chakraMode = 0;   // 0 question, 1 follow, 2 move, 3 sway
  int chakrasPerMode = 3;
  int chakrasLeftThisMode = 0;
  int chakraCycleCount = 0;
  int deltaChakra = 0;  // +1 up, -1 down, 0 hold
  bool justDroppedDown = false;
  int oneIfMale = 1;
  int oneIfFromBack = 0;
  Vector3 lbDisplacement_{};
  Vector3 lbDisplacementRotated_{};
  Vector3 vec3Up{0, 1, 0}, vec3Down{0, -1, 0}, vec3Front{0, 0, -1}, vec3Back{0, 0, 1}, vec3Left{-1, 0, 0},
      vec3Right{1, 0, 0}, vec30{0, 0, 0};
  float pingPongValue_ = 0;   // -22.5 .. 22.5
  float pingPongColor_ = 0;   // 0 .. 1
  float delayTime = 12;        // seconds; reference length for percent and the mid-period check
  float delayTimeChakra = 12;  // seconds; what the timer restarts from
  float delayTimePress = 0.5f;
  float timeLeft = 12;  // seconds left in the period
  bool qiGongRotated = false;
  float percent = 0;  // 1 at the start and end of a period, 0 at its middle
  bool randomMode = false;
  int randomCount = 0;
  std::array<Sprite, 7> elementImage{};  // index = centre number - 1
  std::array<Sprite, 7> crystalImage{};
  std::array<Sprite, 42> glyphSprite{};
  int glyphIx = 0;
  float newR = 0, newG = 0, newB = 0;
  Colour dirColor{};
  Colour dirColorL{};
  Colour chakraColor{1, 1, 1, 1};
  Colour changingColor{};
  float xzFactor = 0.09f;
  std::string chakraDescr, chakraDescr2, chakraDescr3, strCrystal, strElement;
  // Room pieces, in the declared order FLU, FRU, FLD, FRD, BLU, BRU, BLD, BRD, F, B, L, R, U, D.
  RoomPiece roomFLU_, roomFRU_, roomFLD_, roomFRD_, roomBLU_, roomBRU_, roomBLD_, roomBRD_, roomF_,
      roomB_, roomL_, roomR_, roomU_, roomD_;
  bool isTransitioning = false;
  int transStepsLeft = 0;  // frames
  float time_ = 0;        // seconds since the last change of awareness direction
  bool doingTour = false;
  int tourMode = 0;  // 0 random, 1 upward (and grand), -1 downward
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

  // The glyph table's resource names, in its order.
  static std::string glyphName(int index);

 private:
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
