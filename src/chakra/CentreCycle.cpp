/*
 * Runs the timed awareness cycle. update counts a period down, and at its end nextChakraNum
 * advances either the running tour or the four-mode round, which sets chakraNum and starts the
 * matching cue. setGlyph turns chakraNum into glyph, colour and displacement, which showBounds
 * reads to swing or pulse a marker and the room pieces. chooseCenter spreads a new centerNum to
 * room, sky, camera, texts and pictures. Both work from members, so the number is set first and
 * applied afterwards. start has to run before them, since it loads the sprites and records the
 * room's rest poses.
 */
#include "chakra/CentreCycle.h"

#include <cmath>

#include "chakra/DirectionButtons.h"
#include "chakra/CentreGlyph.h"
#include "chakra/InfoPanel.h"
#include "chakra/SecondMarker.h"
#include "chakra/PartnerMarker.h"
#include "chakra/CycleCues.h"
#include "components/HeadsetConfig.h"
#include "environment/SkyController.h"
#include "environment/RoomCube.h"
#include "figures/ActivityCodes.h"
#include "figures/ActivityPanelButton.h"
#include "figures/FigureChoiceButton.h"
#include "figures/FigureChoice.h"
#include "figures/PostureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "platform/ChakraCatalogue.h"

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
  // Records the rest pose before the cycle has moved the piece. The swing, the glide back and
  // holdRoomStill all measure from it, so a pose read later would carry a displacement along.
  auto lookUp = [&](RoomPiece& piece, const char* name) {
    piece.node = scene.find(name);
    piece.origPos = piece.node.position();
    piece.origScale = piece.node.localScale();
  };
  lookUp(roomF_, "roomF");
  // With one piece the other thirteen entries stay unfilled, which is why the later loops over
  // them test the piece count first.
  if (app.headset.roomPieceCount() > 1) {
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

  // The draw comes first because chooseCenter reads centerNum; the glyph objects are told once the
  // centre is in place.
  chooseRandomCenter();
  chooseCenter();
  app.mainGlyph.changeChakra();
  app.partnerGlyph.changeChakra();

  chakraMode = CycleMode::Follow;
  // The first nextChakraNum takes one off before it draws, so this opening Follow round draws one
  // direction fewer than chakrasPerMode; later rounds refill the counter after that subtraction
  // and get the full number.
  chakrasLeftThisMode = chakrasPerMode;

  // The hiding comes after chooseCenter, which on a head-mounted display has just shown both text
  // columns; in the other order they would be on screen at start-up.
  hideButtons();
  hideLSideInfo();  // InfoPanelLeftText, its shadow, InfoPanelCrystal
  hideRSideInfo();  // InfoPanelRightText, its shadow, InfoPanelElement
}

void CentreCycle::update() {
  // A pause stops everything: swing clock, transition and period timer.
  if (app.cycleCues.paused()) return;
  const float dt = app.platform.time.deltaTime();
  // The swing clock advances before the hold further down, so it runs on while the introduction
  // speaks, although timeLeft stands still.
  time_ += dt;

  if (isTransitioning) {
    // Counted down before the move, so a count of 3 gives two moves and then the closing frame.
    transStepsLeft -= 1;
    if (transStepsLeft <= 0) {
      isTransitioning = false;
      return;  // the frame that ends a transition does nothing more
    }
    transitionScaleOthers();
    transitionPositionOthers();
  }

  // Held while the introduction speaks or a panel is open: the timer stands, no marker is placed.
  if (app.cycleCues.introSaying() || app.activityButton.panelShown() || app.cycleCues.introPanelOpen()) return;

  // Folds the period into a wave that is 1 at both ends and 0 in the middle. A quarter of the way
  // through, the first line gives 0.5 and the result is 0.5; at three quarters it gives 1.5,
  // folded to 0.5 again. The min caps the result at 1 when timeLeft is above delayTime.
  percent = (delayTime - timeLeft) * 2.0f / delayTime;
  if (percent > 1.0f) percent = 2.0f - percent;
  percent = std::min(1.0f - percent, 1.0f);

  timeLeft -= dt;

  // The flag lets the coin be tossed once in a period, though the condition holds for the whole
  // second half. The posture changes on one of two outcomes, and only while random postures are
  // on.
  if (!checkedMidTime && timeLeft < delayTime * 0.5f) {
    checkedMidTime = true;
    int coin = app.platform.random.range(0, 2);
    if (coin == 1 && app.postureChoice.randomPostures()) app.postureChoice.valueChanged(0);
  }

  if (timeLeft < 0.0f) {
    // The period starts afresh from the full time; the small overshoot below zero is dropped, not
    // carried over.
    timeLeft = delayTimeChakra;
    checkedMidTime = false;
    // Logged before the step, so the line shows the state in which the finished period ran.
    app.platform.log(periodLine());
    nextChakraNum();
  }

  changeChakra();
  app.partnerMarker.changeChakra();
}

std::string CentreCycle::periodLine() const {
  const PostureChoice& d = app.postureChoice;
  std::string line = "Chakra Update() BtnRoutine.doingRoutineIntro=";
  line += truth(app.cycleCues.routineIntro());
  line += " .doingRoutine=";
  line += truth(app.cycleCues.routineRunning());
  line += " .doingFlow=";
  line += truth(app.cycleCues.flowRunning());
  line += " Explain.poseSaid=";
  line += truth(app.cycleCues.poseSaid());
  line += " DdownPosture.postureChangedtoTaiChiYogaUpBodyLowBody=";
  line += truth(d.changedToExercisePosture());
  line += " DdownPosture.value=";
  line += std::to_string(d.posture());
  return line;
}

// Ends one period and sets up the next. A running tour takes the step over completely: the mode,
// its counter and the chosen-activity flag stay as they are.
void CentreCycle::nextChakraNum() {
  if (doingTour) {
    nextTourStep();
    return;
  }
  app.activityButton.clearActivityChosen();

  chakrasLeftThisMode -= 1;
  if (chakrasLeftThisMode < 1) {
    // The modes follow each other in the order of the enum, and the remainder takes the last one
    // back to the first.
    chakraMode = static_cast<CycleMode>((static_cast<int>(chakraMode) + 1) % 4);
    chakrasLeftThisMode = chakrasPerMode;
    if (chakraMode == CycleMode::Sway) {
      hideMoveButtons();
      // Sway lasts two periods whatever chakrasPerMode is. In the first the counter is 2 and the
      // sway cue is spoken; in the second it is 1 and the introduction is started again.
      chakrasLeftThisMode = 2;
    } else if (chakraMode == CycleMode::Move) {
      // The buttons shown here stay up through the modes that follow, until Sway hides them.
      showMoveButtons();
    }
  }

  switch (chakraMode) {
    case CycleMode::Question:
      chakraNum = Awareness::none;
      app.cycleCues.chooseQuestion();
      break;
    case CycleMode::Follow:
      // Draws 0..9, one of the ten rows of kDirections. The number has to be set before setGlyph,
      // which looks up its row by it.
      chakraNum = Awareness::direction(app.platform.random.range(0, 10));
      setGlyph();
      resetOtherRooms();
      app.cycleCues.sayFollow(static_cast<int>(chakraNum.number));
      break;
    case CycleMode::Move:
      chakraNum = Awareness::none;
      resetOtherRooms();
      app.sky.changeTint(Colors::ColorGrey);
      app.cycleCues.sayMove();
      break;
    case CycleMode::Sway:
      chakraNum = Awareness::none;
      // This starts the room's glide back itself, so resetOtherRooms is not called as in the modes
      // above.
      resetEnvironmentColors();
      if (chakrasLeftThisMode == 1) {
        app.cycleCues.restartTaken();
        app.cycleCues.startIntro();
      } else {
        app.cycleCues.saySway();
      }
      break;
  }
}

void CentreCycle::changeChakra() {
  // The two argument lists ask the same question: showBounds takes isSideA, the opposite of isB,
  // so (true, 0) there matches (false, false) here. When the answer is no, the marker has already
  // been hidden by the test.
  if (showHideChakra(false, false, renderer_)) showBounds(object_, renderer_, true, 0);
}

void CentreCycle::shortenDelayTime() { delayTime = delayTimePress; }

void CentreCycle::stopRandomMode(int delayToNext) {
  randomMode = false;
  randomCount = 0;
  chakraNum = Awareness::reset;
  deltaChakra = -1;
  // The running period is cut or stretched to this time. With 0, the next frame that counts the
  // timer down takes it below zero and moves on.
  timeLeft = static_cast<float>(delayToNext);
}

void CentreCycle::chooseRandomCenter() { centerNum = app.platform.random.range(1, 8); }

// A sine with a full period of 2 * pi * 1.92, about 12 seconds. It is 0 when time_ is 0 and
// reaches 1 after about 3 seconds, which is why setting time_ to 0 puts the marker at rest.
float CentreCycle::newPingPong() const { return std::sin(time_ / 1.92f); }

void CentreCycle::startAtGround() {
  chakraNum = Awareness::ground;
  deltaChakra = 1;
  timeLeft = delayTimeChakra;
  app.cycleCues.centreTextIfAppropriate();
}

// Grants a full period again and leaves the number, the mode and any tour where they are.
void CentreCycle::restartCycle() {
  timeLeft = delayTimeChakra;
  app.cycleCues.centreTextIfAppropriate();
}

void CentreCycle::startAtRandomChakra() {
  chakraNum = Awareness::direction(app.platform.random.range(-1, 9));
  deltaChakra = app.platform.random.range(0, 2);
  // The draw gives 0 or 1; turning 0 into -1 leaves a step of either -1 or 1, so it cannot be
  // zero.
  if (deltaChakra == 0) deltaChakra = -1;
  timeLeft = delayTimeChakra;
}

// Counts the periods spent on one exercise. The first shows the centre text, the second starts the
// exercise, and from the third on the limit of the current activity decides. With a limit of 5,
// counts 3 and 4 go on and count 5 resets to 0 and moves to the next exercise.
void CentreCycle::countChakraCyclesFlow() {
  chakraCycleCount += 1;
  app.platform.log("chakraCycleCount = " + std::to_string(chakraCycleCount));
  if (chakraCycleCount == 1) {
    app.cycleCues.centreTextIfAppropriate();
    return;
  }
  if (chakraCycleCount == 2) {
    app.cycleCues.doRoutineExercise();
    return;
  }
  const int ex = app.postureChoice.activity();
  const int limit = flowCountLimit(ex);
  // An activity without a limit keeps counting and does not advance the flow.
  if (limit == 0) return;
  if (ex == ActivityCodes::qiGong || ex == ActivityCodes::walkBack || ex == ActivityCodes::walk || ex == ActivityCodes::stand || ex == ActivityCodes::sit)
    app.cycleCues.exerciseMantra();
  if (chakraCycleCount == limit) {
    chakraCycleCount = 0;
    app.cycleCues.doNextExercise();
  }
}

// Looks up how many periods an exercise lasts; 0 means it has no limit. A limit has to be above 2,
// because the caller returns early on the first two counts and would miss a smaller one.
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
  Vector3 base;
  float factor;
  Colour colour, lighter;
};

// The row position is the direction number, so the order must stay in step with
// Awareness::direction, and glyphIx counts in the order of glyphName. Base times factor gives the
// displacement: Down is (0, -3, 0), Front (0, 0, 5). The last four rows have none, and pulseAt
// gives exactly those numbers a pulse.
const DirectionRow kDirections[10] = {
    {20, Vector3{0, 1, 0}, 2, Colors::ColorUp, Colors::ColorUpLighter},           // Up: "glyphU"
    {3, Vector3{0, -1, 0}, 3, Colors::ColorDown, Colors::ColorDownLighter},      // Down: "glyphD"
    {5, Vector3{0, 0, -1}, -5, Colors::ColorFront, Colors::ColorFrontLighter},  // Front: "glyphF", +z
    {1, Vector3{0, 0, 1}, -5, Colors::ColorBack, Colors::ColorBackLighter},     // Back: "glyphB", -z
    {17, Vector3{1, 0, 0}, 1, Colors::ColorRight, Colors::ColorRightLighter},  // Right: "glyphR"
    {11, Vector3{-1, 0, 0}, 1, Colors::ColorLeft, Colors::ColorLeftLighter},     // Left: "glyphL"
    {2, Vector3{0, 0, 0}, 1, Colors::ColorCenter, Colors::ColorCenterLighter},     // Center: "glyphC"
    {18, Vector3{0, 0, 0}, 1, Colors::ColorScatter, Colors::ColorScatterLighter},  // Scatter: "glyphS"
    {12, Vector3{0, 0, 0}, 1, Colors::ColorSelf, Colors::ColorSelfLighter},        // Self: "glyphM"
    {14, Vector3{0, 0, 0}, 1, Colors::ColorOthers, Colors::ColorOthersLighter},    // Other: "glyphO"
};

// Zero counts as positive, so the result is 1 or -1 and a product with it does not vanish.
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
  // This offset serves the camera and room calls below; showBounds writes its own anchor into the
  // same member when a marker is next drawn.
  chakraCameraPos.z += 0.4f;
  app.cycleCues.setCameraGoalHeight();
  app.roomCube.changeRoom();

  // A centre outside 1..7 (a tour state loaded before any was saved) keeps the previous centre's
  // colours, texts and pictures rather than reading past the tables.
  const bool known = centerNum >= 1 && centerNum <= 7;
  if (known) {
    // Centres count from 1 and the tables from 0: centre 4 reads row 3, and likewise picture 3
    // below.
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
  app.cycleCues.playEnvSound();

  if (known) {
    // The left column gets location, idea and crystal, the right one title, closed and open states
    // and element.
    changeChakraText(chakraDescr2 + "\n\n" + chakraDescr3 + "\n\n<b><i>CRYSTAL</i></b> - " + strCrystal,
                     chakraDescr + "\n\n<b>ELEMENT:</b>  " + strElement);
    app.infoCrystal.setPicture(crystalImage[centerNum - 1]);
    app.infoElement.setPicture(elementImage[centerNum - 1]);
  }

  // On the head-mounted display both columns show at once; elsewhere the introduction's panel
  // walk shows them one side at a time.
  if (app.headset.headMounted()) {
    showLSideInfo();
    showRSideInfo();
  } else {
    hideLSideInfo();
    hideRSideInfo();
  }
}

// Applies the number already in chakraNum, so the caller sets that first, as doTourStep does.
void CentreCycle::moveAwareness() {
  setGlyph();
  app.cycleCues.sayFollow(static_cast<int>(chakraNum.number));
}

void CentreCycle::setGlyph() {
  for (int n = 0; n < 10; ++n) {
    if (chakraNum != Awareness::direction(n)) continue;
    const DirectionRow& row = kDirections[n];
    glyphIx = row.glyphIx;
    lbDisplacement_ = row.base * row.factor;
    dirColor = row.colour;
    dirColorL = row.lighter;
  }
  lbDisplacement_ = lbDisplacement_ * app.mainFigure.sizeFactor();

  // Turned about the vertical axis by the camera angle: +90 degrees takes (0, 0, 1) to (1, 0, 0).
  const float theta = static_cast<float>(app.cycleCues.cameraAngle()) * kDegToRad;
  const float c = std::cos(theta), s = std::sin(theta);
  const Vector3 d = lbDisplacement_;
  lbDisplacementRotated_ = {d.x * c + d.z * s, d.y, -d.x * s + d.z * c};

  showGlyphOnMarkers(glyphSprite[glyphIx]);
  time_ = 0;  // the swing starts again from its rest position
}

// Turns the displacement as setGlyph does, but from radians, and keeps both the glyph and the
// swing clock. It starts from the unturned vector, so repeated calls do not add up. With pi / 2,
// (1, 0, 0) becomes (0, 0, -1).
void CentreCycle::turnDisplacement(float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  const Vector3 d = lbDisplacement_;
  lbDisplacementRotated_ = {d.x * c + d.z * s, d.y, -d.x * s + d.z * c};
}

// Both figures' main and second markers get the glyph together, so they cannot show different
// ones.
void CentreCycle::showGlyphOnMarkers(const Sprite& glyph) const {
  renderer_.setSprite(glyph);
  app.partnerMarker.glyphDrawable().setSprite(glyph);
  app.mainSecondMarker.glyphDrawable().setSprite(glyph);
  app.partnerSecondMarker.glyphDrawable().setSprite(glyph);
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
  app.cycleCues.showOptionsCard(true);
  app.postureChoice.show();
  app.sky.show();
  app.cycleCues.showSoundButton(true);
  app.platform.scene.select(app.sky.gameObject());
  app.platform.scene.select(app.postureChoice.gameObject());
}

void CentreCycle::hideOptionButtons() {
  // What showOptionButtons showed goes again, so nothing of the options is left on screen.
  app.postureChoice.hide();
  app.sky.hide();
  app.cycleCues.showSoundButton(false);
  app.cycleCues.showOptionsCard(false);
}

// ---------------------------------------------------------------------------------------------
// Tours
// ---------------------------------------------------------------------------------------------

void CentreCycle::startTour() {
  doingTour = true;
  if (tourMode == TourMode::Upward) {
    tourStep = 1;
    tourUp = true;
  } else if (tourMode == TourMode::Random) {
    // Draws a first centre from 1..7.
    tourStep = app.platform.random.range(1, 8);
  } else if (tourMode == TourMode::Downward) {
    tourStep = 7;
    tourUp = false;
  }
  // Clears what an earlier grand tour may have left; otherwise an upward tour would go through the
  // sub-steps in nextTourStep.
  grandTour = false;
  centerNum = tourStep;
  app.cycleCues.closeIntroduction();
}

// Starts at centre 1, sub-step 0. It does not set tourMode, and nextTourStep counts sub-steps only
// when the mode is Upward, so the caller sets that mode first, as GrandTourButton does.
void CentreCycle::startTourL() {
  doingTour = true;
  tourStep = 1;
  tourUp = true;
  grandTour = true;
  tourSubStep = 0;
  centerNum = 1;
  app.cycleCues.closeIntroduction();
}

// One step per period. The end values 0 and 8 (or anything beyond them, from a loaded state)
// stop the tour before a step could use them as a centre.
void CentreCycle::nextTourStep() {
  bool ends = false;
  if (tourMode == TourMode::Upward && grandTour) {
    // Sub-step 0 is the centre itself and 1..10 are its directions, so a centre takes 11 periods.
    // The eleventh count moves to the next centre and back to sub-step 0; after 7 * 11 = 77
    // periods tourStep reaches 8 and the tour ends.
    tourSubStep += 1;
    if (tourSubStep >= 11) {
      tourStep += 1;
      tourSubStep = 0;
    }
    ends = tourStep >= 8;
  } else if (tourMode == TourMode::Upward) {
    tourStep += 1;
    ends = tourStep >= 8;
  } else if (tourMode == TourMode::Downward) {
    tourStep -= 1;
    ends = tourStep <= 0;
  } else {
    // The random tour has no last step: it may draw the same centre twice running, and it goes on
    // until something else stops it.
    tourStep = app.platform.random.range(1, 8);
  }
  if (ends)
    stopTour();
  else
    doTourStep();
}

void CentreCycle::doTourStep() {
  // Set before the branch, because chooseCenter below works from centerNum.
  centerNum = tourStep;
  if (grandTour && tourSubStep >= 1 && tourSubStep <= 10) {
    // A direction step: the sub-steps 1..10 walk the directions Up .. Other.
    resetOtherRooms();
    chakraNum = Awareness::direction(tourSubStep - 1);
    moveAwareness();
  } else {
    chakraNum = Awareness::reset;
    // A centre step follows the order used in start: apply the centre first, then tell the glyph
    // objects. sayCenter comes in between.
    chooseCenter();
    app.cycleCues.sayCenter(centerNum);
    app.mainGlyph.changeChakra();
    app.partnerGlyph.changeChakra();
  }
}

void CentreCycle::stopTour() {
  // The tour state is cleared before pushRestart, so the restart finds no tour running. The mode
  // is left as it was.
  doingTour = false;
  grandTour = false;
  tourStep = 0;
  tourSubStep = 0;
  app.cycleCues.pushRestart();
}

// Keeps the position in the tour, but not tourMode, chakraNum or the time left in the period.
void CentreCycle::saveTourState() {
  savedDoingTour = doingTour;
  savedGrandTour = grandTour;
  savedTourStep = tourStep;
  savedTourUp = tourUp;
  savedTourSubStep = tourSubStep;
  savedCenterNum = centerNum;
  tourStateLoaded = false;
}

// Only puts the numbers back. Room, sky, texts and pictures do not follow until chooseCenter is
// called.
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
  // isLeft asks about a figure's second marker, isB about figure B. Up (0) passes the last test
  // below and gets a second marker; Front (2) does not.
  if (isB && app.figureChoice.dropdown().value() <= 1) return false;
  if (chakraNum.number < -1 || chakraNum.number > 9) return false;
  if (isB && (app.cycleCues.viewingFace() == 1 || app.cycleCues.viewingFace() == 3)) {
    // Seen from the side, figure B stands behind figure A: only the lying view shows its markers.
    if (!app.cycleCues.grassView()) return false;
    if (!isLeft) return true;
  } else if (!isLeft) {
    return true;
  }
  return chakraNum.number < 2;  // second markers: the ground, Up and Down only
}

// Hides the marker but does not make it visible; showBounds does that last, once position, size
// and colour are set, so no stale pose is shown.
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
  // isLeft is a number here, with 1 for the second marker, and isSideA is turned round to give
  // isB.
  if (!showHideChakra(isLeft == 1, !isSideA, renderer)) return;

  // Swing: |v| goes out from 0 to 22.5 and back in about 6 seconds after each change of direction.
  const float v = newPingPong() * 22.5f;
  pingPongValue_ = v;
  const float swing = std::fabs(v);
  // The swing as a share of its full reach, 0 at rest and 1 at the far end; colour and pulse both
  // follow it.
  const float c = swing / 22.5f;
  pingPongColor_ = c;

  // Anchor: 1.5 in front of the current centre on the marker's figure.
  const float centre = static_cast<float>(centerNum);
  chakraCameraPos =
      isSideA ? app.mainFigure.chakraPos_(centre, 0) : app.partnerFigure.chakraPos_(centre, 0);
  chakraCameraPos.z += 1.5f;
  // The shift grows with z, so it has to come after the 1.5 is added. Its sign follows x, which
  // moves anchors left and right of the middle by mirrored amounts.
  if (app.figureChoice.dropdown().value() == 2)
    chakraCameraPos.x -= chakraCameraPos.z * xzFactor * signOf(chakraCameraPos.x);
  if (!app.figureButton.figureShown()) chakraCameraPos.x = 0;

  const float angle = static_cast<float>(app.cycleCues.cameraAngle());
  // At full swing the offset is 22.5 * 0.01 = 0.225 times the displacement; Up at figure scale 1
  // rises by 2 * 0.225 = 0.45.
  obj.setPosition(chakraCameraPos + lbDisplacementRotated_ * 0.01f * swing);
  obj.setRotation(Quaternion::euler(0, angle, 0));

  // The room swings with the marker, 150 times as far.
  const bool wholeRoom = app.headset.roomPieceCount() >= 2;
  const Vector3 roomSwing = lbDisplacementRotated_ * 1.5f * swing;
  // Set from the rest position, not from the current one, so rounding errors do not pile up over
  // the frames.
  roomF_.node.setPosition(roomF_.origPos + roomSwing);
  if (wholeRoom)
    for (RoomPiece* piece : otherRooms()) piece->node.setPosition(piece->origPos + roomSwing);

  const float s = app.mainFigure.sizeFactor();
  const Vector3 markerScale = Vector3{0.07f, 0.07f, 0.07f} * s;
  obj.setLocalScale(markerScale);

  // From mid grey at rest to the direction's colour at the far end of the swing.
  newR = dirColor.r - (dirColor.r - 0.5f) * (1 - c);
  // A channel of 1 is 0.5 at rest, 0.75 at half swing and 1 at the far end.
  newG = dirColor.g - (dirColor.g - 0.5f) * (1 - c);
  newB = dirColor.b - (dirColor.b - 0.5f) * (1 - c);
  changingColor = {newR, newG, newB, 1};

  // The directions without displacement pulse instead: the marker grows or shrinks, the front
  // piece with it.
  const Pulse pulse = pulseAt(c);
  // A marker factor of 0 means that this direction has no pulse, and the sizes stay as they are.
  if (pulse.marker != 0) {
    obj.setLocalScale(markerScale * pulse.marker);
    // All pieces take the front piece's scale, not their own. It is written only while pulsing, so
    // the last value stays until a transition takes it back.
    const Vector3 roomScale = roomF_.origScale * pulse.room;
    roomF_.node.setLocalScale(roomScale);
    if (wholeRoom)
      for (RoomPiece* piece : otherRooms()) piece->node.setLocalScale(roomScale);
  }
  if (app.cycleCues.motionHeld()) {
    // Drawn at rest, facing the view as it is drawn: at the centre, at the size of no swing.
    const float rest = pulseAt(0).marker;
    // The displacement is left out here. At rest Center is drawn at twice the marker size (2 - 0),
    // while Scatter, Self and Other keep it (1 + 0).
    app.platform.scene.holdDrawn(obj, chakraCameraPos, rest != 0 ? markerScale * rest : markerScale,
                                 Quaternion::euler(0, app.cycleCues.cameraGoalAngle(), 0));
  }

  renderer.setColour(changingColor);
  renderer.setVisible(true);
  app.sky.changeTintPartial(changingColor);
}

// Gives the size factors for marker and room at swing share c. As c goes from 0 to 1, Center (6)
// shrinks from 2 to 1 and Self (8) grows from 1 to 3, both with the room going down to 0.5.
// Scatter (7) and Other (9) grow to 3 with the room going up to 1.5.
CentreCycle::Pulse CentreCycle::pulseAt(float c) const {
  const float n = chakraNum.number;
  if (n == 6) return {2 - c, 1 - 0.5f * c};
  if (n == 8) return {1 + 2 * c, 1 - 0.5f * c};
  if (n == 7 || n == 9) return {1 + 2 * c, 1 + 0.5f * c};
  return {};
}

const RoomPiece& CentreCycle::roomPiece(std::string_view name) const {
  static constexpr std::pair<std::string_view, RoomPiece CentreCycle::*> kPieces[] = {
      {"roomF", &CentreCycle::roomF_},     {"roomB", &CentreCycle::roomB_},     {"roomL", &CentreCycle::roomL_},
      {"roomR", &CentreCycle::roomR_},     {"roomU", &CentreCycle::roomU_},     {"roomD", &CentreCycle::roomD_},
      {"roomFLU", &CentreCycle::roomFLU_}, {"roomFRU", &CentreCycle::roomFRU_}, {"roomFLD", &CentreCycle::roomFLD_},
      {"roomFRD", &CentreCycle::roomFRD_}, {"roomBLU", &CentreCycle::roomBLU_}, {"roomBRU", &CentreCycle::roomBRU_},
      {"roomBLD", &CentreCycle::roomBLD_}, {"roomBRD", &CentreCycle::roomBRD_}};
  // A name that is not in the table gets a shared empty piece, so the returned reference is valid
  // in either case.
  for (const auto& [pieceName, piece] : kPieces)
    if (pieceName == name) return this->*piece;
  static const RoomPiece kNone{};
  return kNone;
}

// Asks for the pieces to be drawn at their recorded rest pose, whatever swing or pulse they have
// at the moment.
void CentreCycle::holdRoomStill() {
  Scene& scene = app.platform.scene;
  scene.holdDrawn(roomF_.node, roomF_.origPos, roomF_.origScale);
  if (app.headset.roomPieceCount() >= 2)
    for (RoomPiece* piece : otherRooms()) scene.holdDrawn(piece->node, piece->origPos, piece->origScale);
}

// The default length comes from SkyController, as does the stepSize that the glide uses for each
// move.
void CentreCycle::startTransition() { startTransition(SkyController::numTransSteps); }

// Ends the glide at once and leaves the pieces where they have got to.
void CentreCycle::stopTransition() {
  transStepsLeft = 0;
  isTransitioning = false;
}

// Closes a fixed share of the remaining gap, so the moves get smaller towards the goal. If
// stepSize were 0.1, going from 1 to 2 would give 1.1 and then 1.19. Only x is read, and the
// result is the same on all three axes.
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
  if (app.headset.roomPieceCount() < 2) return;
  const Vector3 front = roomF_.node.localScale();
  for (RoomPiece* face : {&roomB_, &roomL_, &roomR_, &roomU_, &roomD_, &roomFLU_})
    face->node.setLocalScale(front);
  // Read after the loop above, which has just given this corner the front's scale.
  const Vector3 corner = roomFLU_.node.localScale();
  for (RoomPiece* piece :
       {&roomFRU_, &roomFLD_, &roomFRD_, &roomBLU_, &roomBRU_, &roomBLD_, &roomBRD_})
    piece->node.setLocalScale(corner);
}

void CentreCycle::transitionPositionOthers() {
  // When a marker is drawn later in the same update, showBounds sets the positions again from rest
  // pose and swing. The glide is therefore seen while the cycle is held or no marker shows.
  roomF_.node.setPosition(posStep(roomF_.node.position(), roomF_.origPos));
  if (app.headset.roomPieceCount() < 2) return;
  for (RoomPiece* piece : otherRooms())
    piece->node.setPosition(posStep(piece->node.position(), piece->origPos));
}

void CentreCycle::resetOtherRooms() {
  // After a pulsing direction the pieces still have the size of its last frame; this glide brings
  // them back for directions that do not set a scale.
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
  // Each text goes to the panel and its shadow together, since a shadow left behind would show the
  // previous centre's words.
  app.infoLeftText.setText(textL_);
  app.infoLeftShadow.setText(textL_);
  app.infoRightText.setText(textR_);
  app.infoRightShadow.setText(textR_);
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

// Draws from all 42 glyphs without touching glyphIx, so the next setGlyph puts the direction's own
// glyph back.
void CentreCycle::chooseRandomGlyph() { showGlyphOnMarkers(glyphSprite[app.platform.random.range(0, 42)]); }

}  // namespace cr
