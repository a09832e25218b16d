#include "chakra/CentreCycle.h"

#include <cmath>

#include "app/App.h"
#include "camera/ViewingFaceButton.h"
#include "camera/OrbitCamera.h"
#include "chakra/DirectionButtons.h"
#include "chakra/CentreGlyph.h"
#include "chakra/InfoPanel.h"
#include "chakra/SecondMarker.h"
#include "chakra/PartnerMarker.h"
#include "environment/SkyController.h"
#include "environment/RoomCube.h"
#include "figures/ActivityCodes.h"
#include "figures/ActivityPanelButton.h"
#include "figures/FigureChoiceButton.h"
#include "figures/FigureChoice.h"
#include "figures/PostureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "narration/IntroDescription.h"
#include "narration/SoundButton.h"
#include "narration/Narrator.h"
#include "platform/ChakraCatalogue.h"
#include "routines/RoutineRunner.h"
#include "shell/OptionsButton.h"
#include "shell/PauseButton.h"
#include "shell/RestartButton.h"
#include "shell/HeadsetConfig.h"

namespace cr {

namespace {
const char* truth(bool b) { return b ? "True" : "False"; }
}  // namespace

std::string CentreCycle::glyphName(int index) {
  if (index >= 0 && index < 26) return std::string("glyph") + static_cast<char>('A' + index);
  if (index >= 26 && index < 36) return std::string("glyph") + static_cast<char>('0' + (index - 26));
  if (index >= 36 && index < 42) return "glyphPoly" + std::to_string(index - 33);
  return {};
}

// ---------------------------------------------------------------------------------------------
// Start-up and the per-frame cycle
// ---------------------------------------------------------------------------------------------

void CentreCycle::start() {
  object_ = gameObject();
  renderer_ = object_.drawable();
  light_ = renderer_;
  object_.setLocalScale({0.02f, 0.02f, 0.02f});
  chakraColor = {1, 1, 1, 1};
  timeLeft = delayTimeChakra;

  // Catalogues: element and crystal pictures by centre, the 42 glyphs in table order.
  Resources& res = app.platform.resources;
  for (int i = 0; i < 7; ++i) {
    elementImage[i] = res.sprite("c" + std::to_string(i + 1) + "symbol");
    crystalImage[i] = res.sprite("c" + std::to_string(i + 1));
  }
  for (int i = 0; i < 42; ++i) glyphSprite[i] = res.sprite(glyphName(i));

  // Room pieces: only the front one, unless the build has the whole room around the figures.
  Scene& scene = app.platform.scene;
  auto lookUp = [&](RoomPiece& piece, const char* name) {
    piece.node = scene.find(name);
    piece.origPos = piece.node.position();
    piece.origScale = piece.node.localScale();
  };
  lookUp(roomF_, "roomF");
  if (app.headset.numOthers > 1) {
    lookUp(roomB_, "roomB");
    lookUp(roomL_, "roomL");
    lookUp(roomR_, "roomR");
    lookUp(roomU_, "roomU");
    lookUp(roomD_, "roomD");
    lookUp(roomFLU_, "roomFLU");
    lookUp(roomFRU_, "roomFRU");
    lookUp(roomFLD_, "roomFLD");
    lookUp(roomFRD_, "roomFRD");
    lookUp(roomBLU_, "roomBLU");
    lookUp(roomBRU_, "roomBRU");
    lookUp(roomBLD_, "roomBLD");
    lookUp(roomBRD_, "roomBRD");
  }

  chooseRandomCenter();
  chooseCenter();
  app.mainGlyph.changeChakra();
  app.partnerGlyph.changeChakra();

  chakraMode = 1;
  chakrasLeftThisMode = chakrasPerMode;

  hideButtons();
  hideLSideInfo();  // InfoPanelLeftText, its shadow, InfoPanelCrystal
  hideRSideInfo();  // InfoPanelRightText, its shadow, InfoPanelElement
}

void CentreCycle::update() {
  if (app.pause.isPaused) return;
  const float dt = app.platform.time.deltaTime();
  time_ += dt;

  if (isTransitioning) {
    transStepsLeft -= 1;
    if (transStepsLeft <= 0) {
      isTransitioning = false;
      return;  // the frame that ends a transition does nothing more
    }
    transitionScaleOthers();
    transitionPositionOthers();
  }

  // Held while the introduction speaks or a panel is open: the timer stands, no marker is placed.
  if (app.narrator.sayingIntro || app.activityButton.panelOpen || app.introDescription.panelOpen) return;

  percent = (delayTime - timeLeft) * 2.0f / delayTime;
  if (percent > 1.0f) percent = 2.0f - percent;
  percent = std::min(1.0f - percent, 1.0f);

  timeLeft -= dt;

  if (!checkedMidTime && timeLeft < delayTime * 0.5f) {
    checkedMidTime = true;
    int coin = app.platform.random.range(0, 2);
    if (coin == 1 && app.postureChoice.randomPosture) app.postureChoice.valueChanged(0);
  }

  if (timeLeft < 0.0f) {
    timeLeft = delayTimeChakra;
    checkedMidTime = false;
    app.platform.log(periodLine());
    nextChakraNum();
  }

  changeChakra();
  app.partnerMarker.changeChakra();
}

std::string CentreCycle::periodLine() const {
  const RoutineRunner& r = app.routines;
  const PostureChoice& d = app.postureChoice;
  std::string line = "Chakra Update() BtnRoutine.doingRoutineIntro=";
  line += truth(r.doingRoutineIntro);
  line += " .doingRoutine=";
  line += truth(r.doingRoutine);
  line += " .doingFlow=";
  line += truth(r.doingFlow);
  line += " Explain.poseSaid=";
  line += truth(app.narrator.poseSaid);
  line += " DdownPosture.postureChangedtoTaiChiYogaUpBodyLowBody=";
  line += truth(d.postureChangedtoTaiChiYogaUpBodyLowBody);
  line += " DdownPosture.value=";
  line += std::to_string(d.value);
  return line;
}

void CentreCycle::nextChakraNum() {
  if (doingTour) {
    nextTourStep();
    return;
  }
  app.activityButton.activityChanged = false;

  chakrasLeftThisMode -= 1;
  if (chakrasLeftThisMode < 1) {
    chakraMode += 1;
    if (chakraMode == 4) chakraMode = 0;
    chakrasLeftThisMode = chakrasPerMode;
    if (chakraMode == 3) {
      hideMoveButtons();
      chakrasLeftThisMode = 2;
    } else if (chakraMode == 2) {
      showMoveButtons();
    }
  }

  switch (chakraMode) {
    case 0:  // question
      chakraNum = -3;
      app.narrator.chooseQuestion();
      break;
    case 1:  // follow
      chakraNum = static_cast<float>(app.platform.random.range(0, 10));
      setGlyph();
      resetOtherRooms();
      app.narrator.sayFollow(static_cast<int>(chakraNum));
      break;
    case 2:  // move
      chakraNum = -3;
      resetOtherRooms();
      app.sky.changeTint(Colors::ColorGrey);
      app.narrator.sayMove();
      break;
    case 3:  // sway
      chakraNum = -3;
      resetEnvironmentColors();
      if (chakrasLeftThisMode == 1) {
        app.restartButton.restartPressed = false;
        app.narrator.startIntro();
      } else {
        app.narrator.saySway();
      }
      break;
    default:
      break;
  }
}

void CentreCycle::changeChakra() {
  if (showHideChakra(false, false, renderer_)) showBounds(object_, renderer_, true, 0);
}

void CentreCycle::shortenDelayTime() { delayTime = delayTimePress; }

void CentreCycle::stopRandomMode(int delayToNext) {
  randomMode = false;
  randomCount = 0;
  chakraNum = -2;
  deltaChakra = -1;
  timeLeft = static_cast<float>(delayToNext);
}

void CentreCycle::chooseRandomCenter() { centerNum = app.platform.random.range(1, 8); }

float CentreCycle::newPingPong() const { return std::sin(time_ / 1.92f); }

void CentreCycle::startAtGround() {
  chakraNum = -1;
  deltaChakra = 1;
  timeLeft = delayTimeChakra;
  app.narrator.chakraTextIfAppropriate();
}

void CentreCycle::restartCycle() {
  timeLeft = delayTimeChakra;
  app.narrator.chakraTextIfAppropriate();
}

void CentreCycle::startAtRandomChakra() {
  chakraNum = static_cast<float>(app.platform.random.range(-1, 9));
  deltaChakra = app.platform.random.range(0, 2);
  if (deltaChakra == 0) deltaChakra = -1;
  timeLeft = delayTimeChakra;
}

void CentreCycle::countChakraCyclesFlow() {
  chakraCycleCount += 1;
  app.platform.log("chakraCycleCount = " + std::to_string(chakraCycleCount));
  if (chakraCycleCount == 1) {
    app.narrator.chakraTextIfAppropriate();
    return;
  }
  if (chakraCycleCount == 2) {
    app.routines.doRoutineExercise();
    return;
  }
  const int ex = app.postureChoice.exercise;
  const int limit = flowCountLimit(ex);
  if (limit == 0) return;
  if (ex == ActivityCodes::qiGong || ex == ActivityCodes::walkBack || ex == ActivityCodes::walk || ex == ActivityCodes::stand || ex == ActivityCodes::sit)
    app.narrator.exerciseMantra();
  if (chakraCycleCount == limit) {
    chakraCycleCount = 0;
    app.routines.doNextExercise();
  }
}

int CentreCycle::flowCountLimit(int exercise) {
  constexpr struct {
    int exercise, periods;
  } kLimits[] = {{ActivityCodes::lowerBody, 5}, {ActivityCodes::yoga, 11}, {ActivityCodes::taiChi, 7}, {ActivityCodes::qiGong, 5},
                 {ActivityCodes::walkBack, 5},  {ActivityCodes::walk, 5},  {ActivityCodes::stand, 5},  {ActivityCodes::sit, 5}};
  for (const auto& row : kLimits)
    if (row.exercise == exercise) return row.periods;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// The centre table and the direction table
// ---------------------------------------------------------------------------------------------

namespace {

// Chakra number 0..9: glyph, displacement before the figure scale (a multiple of one of the
// record's direction vectors) and the colour pair.
struct DirectionRow {
  int glyphIx;
  Vector3 CentreCycle::*base;
  float factor;
  Colour colour, lighter;
};

const DirectionRow kDirections[10] = {
    {20, &CentreCycle::vec3Up, 2, Colors::ColorUp, Colors::ColorUpLighter},           // Up: "glyphU"
    {3, &CentreCycle::vec3Down, 3, Colors::ColorDown, Colors::ColorDownLighter},      // Down: "glyphD"
    {5, &CentreCycle::vec3Front, -5, Colors::ColorFront, Colors::ColorFrontLighter},  // Front: "glyphF", +z
    {1, &CentreCycle::vec3Back, -5, Colors::ColorBack, Colors::ColorBackLighter},     // Back: "glyphB", -z
    {17, &CentreCycle::vec3Right, 1, Colors::ColorRight, Colors::ColorRightLighter},  // Right: "glyphR"
    {11, &CentreCycle::vec3Left, 1, Colors::ColorLeft, Colors::ColorLeftLighter},     // Left: "glyphL"
    {2, &CentreCycle::vec30, 1, Colors::ColorCenter, Colors::ColorCenterLighter},     // Center: "glyphC"
    {18, &CentreCycle::vec30, 1, Colors::ColorScatter, Colors::ColorScatterLighter},  // Scatter: "glyphS"
    {12, &CentreCycle::vec30, 1, Colors::ColorSelf, Colors::ColorSelfLighter},        // Self: "glyphM"
    {14, &CentreCycle::vec30, 1, Colors::ColorOthers, Colors::ColorOthersLighter},    // Other: "glyphO"
};

float signOf(float x) { return x >= 0 ? 1.0f : -1.0f; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Centre choice and awareness moves
// ---------------------------------------------------------------------------------------------

// The order matters to the room, sky, camera and sound: they are told the centre number before
// the centre's colours are taken.
void CentreCycle::chooseCenter() {
  app.roomCube.chooseRotation();
  app.sky.randomizeIt();
  app.platform.log("Chakra.centerNum = " + std::to_string(centerNum));

  chakraCameraPos = app.mainFigure.chakraPos_(static_cast<float>(centerNum), 0);
  chakraCameraPos.z += 0.4f;
  app.camera.setNewCameraGoalHeight();
  app.roomCube.changeRoom();

  // A centre outside 1..7 (a tour state loaded before any was saved) keeps the previous centre's
  // colours, texts and pictures rather than reading past the tables.
  const bool known = centerNum >= 1 && centerNum <= 7;
  if (known) {
    const CentreEntry& row = kCentres[centerNum - 1];
    chakraColor = row.colour;
    chakraDescr = std::string(row.title) + "\n\n<b><i>CLOSED:</i></b>  " + row.closed +
                  "\n\n<b><i>OPEN:</i></b>  " + row.open;
    chakraDescr2 = row.location;
    chakraDescr3 = row.idea;
    strCrystal = row.crystal;
    strElement = row.element;
  }

  app.roomCube.changeChakra();
  app.narrator.playEnvSound();

  if (known) {
    changeChakraText(chakraDescr2 + "\n\n" + chakraDescr3 + "\n\n<b><i>CRYSTAL</i></b> - " + strCrystal,
                     chakraDescr + "\n\n<b>ELEMENT:</b>  " + strElement);
    app.infoCrystal.image_.setSprite(crystalImage[centerNum - 1]);
    app.infoElement.image_.setSprite(elementImage[centerNum - 1]);
  }

  // On the head-mounted display both columns show at once; elsewhere the introduction's panel
  // walk shows them one side at a time.
  if (app.headset.enabled) {
    showLSideInfo();
    showRSideInfo();
  } else {
    hideLSideInfo();
    hideRSideInfo();
  }
}

void CentreCycle::moveAwareness() {
  setGlyph();
  app.narrator.sayFollow(static_cast<int>(chakraNum));
}

void CentreCycle::setGlyph() {
  for (int n = 0; n < 10; ++n) {
    if (chakraNum != static_cast<float>(n)) continue;
    const DirectionRow& row = kDirections[n];
    glyphIx = row.glyphIx;
    lbDisplacement_ = this->*row.base * row.factor;
    dirColor = row.colour;
    dirColorL = row.lighter;
  }
  lbDisplacement_ = lbDisplacement_ * app.mainFigure.scale;

  // Turned about the vertical axis by the camera angle: +90 degrees takes (0, 0, 1) to (1, 0, 0).
  const float theta = static_cast<float>(app.camera.currentAngle) * kDegToRad;
  const float c = std::cos(theta), s = std::sin(theta);
  const Vector3 d = lbDisplacement_;
  lbDisplacementRotated_ = {d.x * c + d.z * s, d.y, -d.x * s + d.z * c};

  showGlyphOnMarkers(glyphSprite[glyphIx]);
  time_ = 0;  // the swing starts again from its rest position
}

void CentreCycle::showGlyphOnMarkers(const Sprite& glyph) const {
  renderer_.setSprite(glyph);
  app.partnerMarker.renderer_.setSprite(glyph);
  app.mainSecondMarker.renderer_.setSprite(glyph);
  app.partnerSecondMarker.renderer_.setSprite(glyph);
}

// The order in which the direction buttons are shown and hidden: Left before Right.
std::array<DirectionButton*, 10> CentreCycle::moveButtons() {
  return {&app.directionUp,    &app.directionDown,   &app.directionFront,   &app.directionBack, &app.directionLeft,
          &app.directionRight, &app.directionCentre, &app.directionScatter, &app.directionSelf, &app.directionOther};
}

void CentreCycle::showMoveButtons() {
  for (DirectionButton* b : moveButtons()) b->show();
}

void CentreCycle::hideMoveButtons() {
  for (DirectionButton* b : moveButtons()) b->hide();
}

void CentreCycle::hideButtons() { hideMoveButtons(); }

// The posture dropdown is selected last, so it holds the keyboard and controller selection.
void CentreCycle::showOptionButtons() {
  app.options.card_.setActive(true);
  app.postureChoice.show();
  app.sky.show();
  app.soundButton.showState();
  app.soundButton.show();
  app.platform.scene.select(app.sky.gameObject());
  app.platform.scene.select(app.postureChoice.gameObject());
}

void CentreCycle::hideOptionButtons() {
  // What showOptionButtons showed goes again, so nothing of the options is left on screen.
  app.postureChoice.hide();
  app.sky.hide();
  app.soundButton.hide();
  app.options.card_.setActive(false);
}

// ---------------------------------------------------------------------------------------------
// Tours
// ---------------------------------------------------------------------------------------------

void CentreCycle::startTour() {
  doingTour = true;
  if (tourMode == 1) {
    tourStep = 1;
    tourUp = true;
  } else if (tourMode == 0) {
    tourStep = app.platform.random.range(1, 8);
  } else if (tourMode == -1) {
    tourStep = 7;
    tourUp = false;
  }
  grandTour = false;
  centerNum = tourStep;
  app.narrator.showPanels = false;
  app.narrator.stopIntro();
}

void CentreCycle::startTourL() {
  doingTour = true;
  tourStep = 1;
  tourUp = true;
  grandTour = true;
  tourSubStep = 0;
  centerNum = 1;
  app.narrator.showPanels = false;
  app.narrator.stopIntro();
}

// One step per period. The end values 0 and 8 (or anything beyond them, from a loaded state)
// stop the tour before a step could use them as a centre.
void CentreCycle::nextTourStep() {
  bool ends = false;
  if (tourMode == 1 && grandTour) {
    tourSubStep += 1;
    if (tourSubStep >= 11) {
      tourStep += 1;
      tourSubStep = 0;
    }
    ends = tourStep >= 8;
  } else if (tourMode == 1) {
    tourStep += 1;
    ends = tourStep >= 8;
  } else if (tourMode == -1) {
    tourStep -= 1;
    ends = tourStep <= 0;
  } else {
    tourStep = app.platform.random.range(1, 8);
  }
  if (ends)
    stopTour();
  else
    doTourStep();
}

void CentreCycle::doTourStep() {
  centerNum = tourStep;
  if (grandTour && tourSubStep >= 1 && tourSubStep <= 10) {
    // A direction step: the sub-steps 1..10 walk the directions Up .. Other.
    resetOtherRooms();
    chakraNum = static_cast<float>(tourSubStep - 1);
    moveAwareness();
  } else {
    chakraNum = -2;
    chooseCenter();
    app.narrator.sayCenter(centerNum);
    app.mainGlyph.changeChakra();
    app.partnerGlyph.changeChakra();
  }
}

void CentreCycle::stopTour() {
  doingTour = false;
  grandTour = false;
  tourStep = 0;
  tourSubStep = 0;
  app.restartButton.pushButton();
}

void CentreCycle::saveTourState() {
  savedDoingTour = doingTour;
  savedGrandTour = grandTour;
  savedTourStep = tourStep;
  savedTourUp = tourUp;
  savedTourSubStep = tourSubStep;
  savedCenterNum = centerNum;
  tourStateLoaded = false;
}

void CentreCycle::loadTourState() {
  doingTour = savedDoingTour;
  grandTour = savedGrandTour;
  tourStep = savedTourStep;
  tourUp = savedTourUp;
  tourSubStep = savedTourSubStep;
  centerNum = savedCenterNum;
  tourStateLoaded = true;
}

// ---------------------------------------------------------------------------------------------
// Bounds: the markers' swing, the room pieces and the glide back
// ---------------------------------------------------------------------------------------------

bool CentreCycle::showChakraQuery(bool isLeft, bool isB) {
  if (isB && app.figureChoice.dropdown_.value() <= 1) return false;
  if (chakraNum < -1 || chakraNum > 9) return false;
  if (isB && (app.viewingFace.face == 1 || app.viewingFace.face == 3)) {
    // Seen from the side, figure B stands behind figure A: only the lying view shows its markers.
    if (!app.camera.isGrassView) return false;
    if (!isLeft) return true;
  } else if (!isLeft) {
    return true;
  }
  return chakraNum < 2;  // second markers: the ground, Up and Down only
}

bool CentreCycle::showHideChakra(bool isLeft, bool isB, Drawable renderer) {
  const bool shown = showChakraQuery(isLeft, isB);
  if (!shown) renderer.setVisible(false);
  return shown;
}

std::array<RoomPiece*, 13> CentreCycle::otherRooms() {
  return {&roomB_,   &roomL_,   &roomR_,   &roomU_,   &roomD_,   &roomFLU_, &roomFRU_,
          &roomFLD_, &roomFRD_, &roomBLU_, &roomBRU_, &roomBLD_, &roomBRD_};
}

void CentreCycle::showBounds(Node obj, Drawable renderer, bool isSideA, int isLeft) {
  if (!showHideChakra(isLeft == 1, !isSideA, renderer)) return;

  // Swing: |v| goes out from 0 to 22.5 and back in about 6 seconds after each change of direction.
  const float v = newPingPong() * 22.5f;
  pingPongValue_ = v;
  const float swing = std::fabs(v);
  const float c = swing / 22.5f;
  pingPongColor_ = c;

  // Anchor: 1.5 in front of the current centre on the marker's figure.
  const float centre = static_cast<float>(centerNum);
  chakraCameraPos =
      isSideA ? app.mainFigure.chakraPos_(centre, 0) : app.partnerFigure.chakraPos_(centre, 0);
  chakraCameraPos.z += 1.5f;
  if (app.figureChoice.dropdown_.value() == 2)
    chakraCameraPos.x -= chakraCameraPos.z * xzFactor * signOf(chakraCameraPos.x);
  if (!app.figureButton.personOn) chakraCameraPos.x = 0;

  const float angle = static_cast<float>(app.camera.currentAngle);
  obj.setPosition(chakraCameraPos + lbDisplacementRotated_ * 0.01f * swing);
  obj.setRotation(Quaternion::euler(0, angle, 0));

  // The room swings with the marker, 150 times as far.
  const bool wholeRoom = app.headset.numOthers >= 2;
  const Vector3 roomSwing = lbDisplacementRotated_ * 1.5f * swing;
  roomF_.node.setPosition(roomF_.origPos + roomSwing);
  if (wholeRoom)
    for (RoomPiece* piece : otherRooms()) piece->node.setPosition(piece->origPos + roomSwing);

  const float s = app.mainFigure.scale;
  const Vector3 markerScale = Vector3{0.07f, 0.07f, 0.07f} * s;
  obj.setLocalScale(markerScale);

  // From mid grey at rest to the direction's colour at the far end of the swing.
  newR = dirColor.r - (dirColor.r - 0.5f) * (1 - c);
  newG = dirColor.g - (dirColor.g - 0.5f) * (1 - c);
  newB = dirColor.b - (dirColor.b - 0.5f) * (1 - c);
  changingColor = {newR, newG, newB, 1};

  // The directions without displacement pulse instead: the marker grows or shrinks, the front
  // piece with it.
  const Pulse pulse = pulseAt(c);
  if (pulse.marker != 0) {
    obj.setLocalScale(markerScale * pulse.marker);
    const Vector3 roomScale = roomF_.origScale * pulse.room;
    roomF_.node.setLocalScale(roomScale);
    if (wholeRoom)
      for (RoomPiece* piece : otherRooms()) piece->node.setLocalScale(roomScale);
  }
  if (app.options.motionHeld()) {
    // Drawn at rest, facing the view as it is drawn: at the centre, at the size of no swing.
    const float rest = pulseAt(0).marker;
    app.platform.scene.holdDrawn(obj, chakraCameraPos, rest != 0 ? markerScale * rest : markerScale,
                                 Quaternion::euler(0, app.camera.goalAngle, 0));
  }

  renderer.setColour(changingColor);
  renderer.setVisible(true);
  app.sky.changeTintPartial(changingColor);
}

CentreCycle::Pulse CentreCycle::pulseAt(float c) const {
  if (chakraNum == 6) return {2 - c, 1 - 0.5f * c};
  if (chakraNum == 8) return {1 + 2 * c, 1 - 0.5f * c};
  if (chakraNum == 7 || chakraNum == 9) return {1 + 2 * c, 1 + 0.5f * c};
  return {};
}

void CentreCycle::holdRoomStill() {
  Scene& scene = app.platform.scene;
  scene.holdDrawn(roomF_.node, roomF_.origPos, roomF_.origScale);
  if (app.headset.numOthers >= 2)
    for (RoomPiece* piece : otherRooms()) scene.holdDrawn(piece->node, piece->origPos, piece->origScale);
}

void CentreCycle::startTransition() {
  transStepsLeft = SkyController::numTransSteps;
  isTransitioning = true;
}

void CentreCycle::stopTransition() {
  transStepsLeft = 0;
  isTransitioning = false;
}

Vector3 CentreCycle::scaleStep(Vector3 oldScale, Vector3 scaleGoal) const {
  const float s = oldScale.x + (scaleGoal.x - oldScale.x) * SkyController::stepSize;
  return {s, s, s};
}

Vector3 CentreCycle::posStep(Vector3 oldPos, Vector3 posGoal) const {
  return {oldPos.x + (posGoal.x - oldPos.x) * SkyController::stepSize,
          oldPos.y + (posGoal.y - oldPos.y) * SkyController::stepSize,
          oldPos.z + (posGoal.z - oldPos.z) * SkyController::stepSize};
}

// All fourteen pieces end the step with the same scale: the faces take the front's, the corners
// the first corner's.
void CentreCycle::transitionScaleOthers() {
  roomF_.node.setLocalScale(scaleStep(roomF_.node.localScale(), roomF_.origScale));
  if (app.headset.numOthers < 2) return;
  const Vector3 front = roomF_.node.localScale();
  for (RoomPiece* face : {&roomB_, &roomL_, &roomR_, &roomU_, &roomD_, &roomFLU_})
    face->node.setLocalScale(front);
  const Vector3 corner = roomFLU_.node.localScale();
  for (RoomPiece* piece :
       {&roomFRU_, &roomFLD_, &roomFRD_, &roomBLU_, &roomBRU_, &roomBLD_, &roomBRD_})
    piece->node.setLocalScale(corner);
}

void CentreCycle::transitionPositionOthers() {
  roomF_.node.setPosition(posStep(roomF_.node.position(), roomF_.origPos));
  if (app.headset.numOthers < 2) return;
  for (RoomPiece* piece : otherRooms())
    piece->node.setPosition(posStep(piece->node.position(), piece->origPos));
}

void CentreCycle::resetOtherRooms() {
  startTransition();
  app.roomCube.changeChakra();
}

void CentreCycle::resetEnvironmentColors() {
  app.sky.resetSkyboxColor();
  app.roomCube.defaultColors();
  app.roomCube.startTransition();
  startTransition();
}

// ---------------------------------------------------------------------------------------------
// Glyphs and the information panel
// ---------------------------------------------------------------------------------------------

void CentreCycle::changeChakraText(const std::string& textL_, const std::string& textR_) {
  app.infoLeftText.text_.setText(textL_);
  app.infoLeftShadow.text_.setText(textL_);
  app.infoRightText.text_.setText(textR_);
  app.infoRightShadow.text_.setText(textR_);
}

void CentreCycle::showLSideInfo() {
  app.infoLeftText.show();
  app.infoLeftShadow.show();
  app.infoCrystal.show();
}

void CentreCycle::hideLSideInfo() {
  app.infoLeftText.hide();
  app.infoLeftShadow.hide();
  app.infoCrystal.hide();
}

void CentreCycle::showRSideInfo() {
  app.infoRightText.show();
  app.infoRightShadow.show();
  app.infoElement.show();
}

void CentreCycle::hideRSideInfo() {
  app.infoRightText.hide();
  app.infoRightShadow.hide();
  app.infoElement.hide();
}

void CentreCycle::chooseRandomGlyph() { showGlyphOnMarkers(glyphSprite[app.platform.random.range(0, 42)]); }

}  // namespace cr
