/*
 * Runs the timed cycle that leads through body centres and directions, and keeps markers, room
 * pieces, colours, texts and sounds in step with it. Each running frame update() counts timeLeft
 * down; when it runs out, nextChakraNum() picks the next mode or tour step, and the frame ends by
 * placing the markers. setGlyph() turns chakraNum into a displacement, colours and a glyph, which
 * showBounds() combines with myTime to swing marker and room. Centres take another path, from
 * centerNum through chooseCenter(). start() has to fill the sprites and the room pieces' rest
 * places before the rest can work.
 */
#include "chakra/Chakra.h"

#include <cmath>

#include "app/App.h"
#include "camera/BtnFrontBack.h"
#include "camera/CircleCamera.h"
#include "chakra/BtnDirection.h"
#include "chakra/ChakraGlyph.h"
#include "chakra/ChakraPanel.h"
#include "chakra/ChakraSpriteL.h"
#include "chakra/Chakrab.h"
#include "environment/BtnSkybox.h"
#include "environment/CubeGround.h"
#include "figures/Act.h"
#include "figures/BtnAct.h"
#include "figures/BtnPerson.h"
#include "figures/DdownAvatar.h"
#include "figures/DdownPosture.h"
#include "figures/Default0Change.h"
#include "figures/Default0bChange.h"
#include "narration/BtnIntro.h"
#include "narration/BtnSound.h"
#include "narration/Explain.h"
#include "platform/ChakraCatalogue.h"
#include "routines/BtnRoutine.h"
#include "shell/BtnOptions.h"
#include "shell/BtnPause.h"
#include "shell/BtnRestart.h"
#include "shell/IsOculus.h"

namespace cr {

namespace {
const char* truth(bool b) { return b ? "True" : "False"; }
}  // namespace

// Maps a glyph table index to its picture name: 20 gives "glyphU", 27 gives "glyph1", 36 gives
// "glyphPoly3" and 41 "glyphPoly8". An index outside 0..41 gives an empty name. kDirections stores
// indices into this order, so moving an entry here changes the glyph of a direction.
std::string Chakra::glyphName(int index) {
  if (index >= 0 && index < 26) return std::string("glyph") + static_cast<char>('A' + index);
  if (index >= 26 && index < 36) return std::string("glyph") + static_cast<char>('0' + (index - 26));
  if (index >= 36 && index < 42) return "glyphPoly" + std::to_string(index - 33);
  return {};
}

// ---------------------------------------------------------------------------------------------
// Start-up and the per-frame cycle
// ---------------------------------------------------------------------------------------------

void Chakra::start() {
  myObject = gameObject();
  myRenderer = myObject.drawable();
  myLight = myRenderer;
  myObject.setLocalScale({0.02f, 0.02f, 0.02f});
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
  // The position and scale read here are the rest state that swing, pulse and glide work from, so
  // they have to be recorded before anything moves the pieces.
  auto lookUp = [&](RoomPiece& piece, const char* name) {
    piece.node = scene.find(name);
    piece.origPos = piece.node.position();
    piece.origScale = piece.node.localScale();
  };
  lookUp(myRoomF, "roomF");
  // With the front piece alone, the other thirteen keep their default values. That is why the
  // loops over otherRooms() run only after a test of the piece count.
  if (app.isOculus.roomPieceCount() > 1) {
    lookUp(myRoomB, "roomB");
    lookUp(myRoomL, "roomL");
    lookUp(myRoomR, "roomR");
    lookUp(myRoomU, "roomU");
    lookUp(myRoomD, "roomD");
    lookUp(myRoomFLU, "roomFLU");
    lookUp(myRoomFRU, "roomFRU");
    lookUp(myRoomFLD, "roomFLD");
    lookUp(myRoomFRD, "roomFRD");
    lookUp(myRoomBLU, "roomBLU");
    lookUp(myRoomBRU, "roomBRU");
    lookUp(myRoomBLD, "roomBLD");
    lookUp(myRoomBRD, "roomBRD");
  }

  // The centre is drawn before chooseCenter() reads it, and the sprites are loaded before
  // chooseCenter() hands them to the panel. The centre glyphs follow because they look up the
  // chosen centre themselves.
  chooseRandomCenter();
  chooseCenter();
  app.chakraGlyph.changeChakra();
  app.chakraGlyphb.changeChakra();

  chakraMode = CycleMode::Follow;
  // The opening period already counts as one of this mode: with chakrasPerMode at 3,
  // nextChakraNum() makes two Follow choices before the mode moves on, while a mode entered later
  // gets three.
  chakrasLeftThisMode = chakrasPerMode;

  hideButtons();
  hideLSideInfo();  // TextChakraL, its shadow, SpriteCrystal
  hideRSideInfo();  // TextChakraR, its shadow, SpriteElement
}

void Chakra::update() {
  if (app.btnPause.paused()) return;
  const float dt = app.platform.time.deltaTime();
  // The swing clock stops only for the pause. It runs on through the hold further down, although
  // the period timer stands there.
  myTime += dt;

  // The count drops before the step is made, so a transStepsLeft of 3 gives two gliding frames and
  // the third only clears the flag. The glide comes before the markers are placed: a shown marker
  // then overwrites the room positions with its swing, and the scales go on gliding unless the
  // direction pulses.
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
  if (app.explain.introShowing() || app.btnAct.panelShown() || app.btnIntro.panelShown()) return;

  // A triangle over the period: 1 when timeLeft equals delayTime, 0 at half of it and 1 again at
  // zero. With delayTime 10, a timeLeft of 7.5 gives 0.5. The min caps the result at 1 when
  // timeLeft is larger than delayTime.
  percent = (delayTime - timeLeft) * 2.0f / delayTime;
  if (percent > 1.0f) percent = 2.0f - percent;
  percent = std::min(1.0f - percent, 1.0f);

  timeLeft -= dt;

  // The flag allows one coin toss per period, in the first frame past the middle. The posture
  // changes on a 1, and only while random postures are on.
  if (!checkedMidTime && timeLeft < delayTime * 0.5f) {
    checkedMidTime = true;
    int coin = app.platform.random.range(0, 2);
    if (coin == 1 && app.ddownPosture.randomPostures()) app.ddownPosture.valueChanged(0);
  }

  // The line is logged before the next choice, so it shows the flags as the old period left them.
  // The new choice is placed in this same frame by the calls below.
  if (timeLeft < 0.0f) {
    timeLeft = delayTimeChakra;
    checkedMidTime = false;
    app.platform.log(periodLine());
    nextChakraNum();
  }

  changeChakra();
  app.chakrab.changeChakra();
}

std::string Chakra::periodLine() const {
  const BtnRoutine& r = app.btnRoutine;
  const DdownPosture& d = app.ddownPosture;
  std::string line = "Chakra Update() BtnRoutine.doingRoutineIntro=";
  line += truth(r.runningRoutineIntro());
  line += " .doingRoutine=";
  line += truth(r.runningRoutine());
  line += " .doingFlow=";
  line += truth(r.runningFlow());
  line += " Explain.poseSaid=";
  line += truth(app.explain.poseAnnounced());
  line += " DdownPosture.postureChangedtoTaiChiYogaUpBodyLowBody=";
  line += truth(d.changedToExercisePosture());
  line += " DdownPosture.value=";
  line += std::to_string(d.posture());
  return line;
}

void Chakra::nextChakraNum() {
  // A tour takes over the whole period: the mode and its counter stand still until the tour ends.
  if (doingTour) {
    nextTourStep();
    return;
  }
  app.btnAct.clearActivityChosen();

  chakrasLeftThisMode -= 1;
  // The mode steps round a ring of four. The counter is refilled on entry, and Sway replaces the
  // usual number by 2.
  if (chakrasLeftThisMode < 1) {
    chakraMode = static_cast<CycleMode>((static_cast<int>(chakraMode) + 1) % 4);
    chakrasLeftThisMode = chakrasPerMode;
    if (chakraMode == CycleMode::Sway) {
      hideMoveButtons();
      chakrasLeftThisMode = 2;
    } else if (chakraMode == CycleMode::Move) {
      showMoveButtons();
    }
  }

  switch (chakraMode) {
    case CycleMode::Question:
      chakraNum = Awareness::none;
      app.explain.chooseQuestion();
      break;
    case CycleMode::Follow:
      chakraNum = Awareness::direction(app.platform.random.range(0, 10));
      setGlyph();
      resetOtherRooms();
      app.explain.sayFollow(static_cast<int>(chakraNum.number));
      break;
    case CycleMode::Move:
      chakraNum = Awareness::none;
      resetOtherRooms();
      app.btnSkybox.changeTint(Colors::ColorGrey);
      app.explain.sayMove();
      break;
    case CycleMode::Sway:
      chakraNum = Awareness::none;
      resetEnvironmentColors();
      // Sway is entered with the counter at 2, so its first period speaks the sway text. The next
      // call lowers the counter to 1, which is not yet below 1, so the mode stays and the
      // introduction starts.
      if (chakrasLeftThisMode == 1) {
        app.btnRestart.consumeRestart();
        app.explain.startIntro();
      } else {
        app.explain.saySway();
      }
      break;
  }
}

void Chakra::changeChakra() {
  if (showHideChakra(false, false, myRenderer)) showBounds(myObject, myRenderer, true, 0);
}

void Chakra::shortenDelayTime() { delayTime = delayTimePress; }

// The new delay is used once, as the timer is refilled with delayTimeChakra afterwards. A delay of
// 0 makes the next counting frame start a new period.
void Chakra::stopRandomMode(int delayToNext) {
  randomMode = false;
  randomCount = 0;
  chakraNum = Awareness::reset;
  deltaChakra = -1;
  timeLeft = static_cast<float>(delayToNext);
}

void Chakra::chooseRandomCenter() { centerNum = app.platform.random.range(1, 8); }

// A sine with its first peak after about 3 seconds (1.92 times half of pi) and its next zero after
// about 6. The result lies in -1..1; showBounds() takes its size only, so both halves swing to the
// same side.
float Chakra::newPingPong() const { return std::sin(myTime / 1.92f); }

void Chakra::startAtGround() {
  chakraNum = Awareness::ground;
  deltaChakra = 1;
  timeLeft = delayTimeChakra;
  app.explain.chakraTextIfAppropriate();
}

void Chakra::restartCycle() {
  timeLeft = delayTimeChakra;
  app.explain.chakraTextIfAppropriate();
}

void Chakra::startAtRandomChakra() {
  chakraNum = Awareness::direction(app.platform.random.range(-1, 9));
  // The draw gives 0 or 1, and 0 is turned into -1, so the step is never zero.
  deltaChakra = app.platform.random.range(0, 2);
  if (deltaChakra == 0) deltaChakra = -1;
  timeLeft = delayTimeChakra;
}

// Counts the periods of one exercise: the first gives the text, the second starts the exercise,
// and the later ones are held against its limit. For yoga, with limit 11, the eleventh call resets
// the count and moves on, so the next call counts 1 again.
void Chakra::countChakraCyclesFlow() {
  chakraCycleCount += 1;
  app.platform.log("chakraCycleCount = " + std::to_string(chakraCycleCount));
  if (chakraCycleCount == 1) {
    app.explain.chakraTextIfAppropriate();
    return;
  }
  if (chakraCycleCount == 2) {
    app.btnRoutine.doRoutineExercise();
    return;
  }
  const int ex = app.ddownPosture.activity();
  const int limit = flowCountLimit(ex);
  // An exercise without a row in the table has no limit: the count goes on and no next exercise is
  // started from here.
  if (limit == 0) return;
  if (ex == Act::qiGong || ex == Act::walkBack || ex == Act::walk || ex == Act::stand || ex == Act::sit)
    app.explain.exerciseMantra();
  // Counts 1 and 2 return earlier, so a limit has to be at least 3 to be met by this equality
  // test.
  if (chakraCycleCount == limit) {
    chakraCycleCount = 0;
    app.btnRoutine.doNextExercise();
  }
}

int Chakra::flowCountLimit(int exercise) {
  constexpr struct {
    int exercise, periods;
  } kLimits[] = {{Act::lowerBody, 5}, {Act::yoga, 11}, {Act::taiChi, 7}, {Act::qiGong, 5},
                 {Act::walkBack, 5},  {Act::walk, 5},  {Act::stand, 5},  {Act::sit, 5}};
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

// The row number is the direction number, so the order has to agree with Awareness::direction()
// and with the tour's sub-steps. The displacement is base times factor: Front is (0, 0, -1) times
// -5, which is (0, 0, 5). The four rows with a zero base do not travel; pulseAt() changes their
// size instead.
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

// Zero counts as positive, so a sideways pull also has a direction for a centre at x = 0.
float signOf(float x) { return x >= 0 ? 1.0f : -1.0f; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Centre choice and awareness moves
// ---------------------------------------------------------------------------------------------

// The order matters to the room, sky, camera and sound: they are told the centre number before
// the centre's colours are taken.
void Chakra::chooseCenter() {
  app.cubeGround.chooseRotation();
  app.btnSkybox.randomizeIt();
  app.platform.log("Chakra.centerNum = " + std::to_string(centerNum));

  chakraCameraPos = app.default0Change.myChakraPos(static_cast<float>(centerNum), 0);
  chakraCameraPos.z += 0.4f;
  app.circleCamera.setNewCameraGoalHeight();
  app.cubeGround.changeRoom();

  // A centre outside 1..7 (a tour state loaded before any was saved) keeps the previous centre's
  // colours, texts and pictures rather than reading past the tables.
  const bool known = centerNum >= 1 && centerNum <= 7;
  if (known) {
    // Centres count from 1 and the tables from 0, so centre 7 reads row 6; the pictures further
    // down use the same shift.
    const CentreEntry& row = kCentres[centerNum - 1];
    chakraColor = row.colour;
    chakraDescr = std::string(row.title) + "\n\n<b><i>CLOSED:</i></b>  " + row.closed +
                  "\n\n<b><i>OPEN:</i></b>  " + row.open;
    chakraDescr2 = row.location;
    chakraDescr3 = row.idea;
    strCrystal = row.crystal;
    strElement = row.element;
  }

  app.cubeGround.changeChakra();
  app.explain.playEnvSound();

  if (known) {
    changeChakraText(chakraDescr2 + "\n\n" + chakraDescr3 + "\n\n<b><i>CRYSTAL</i></b> - " + strCrystal,
                     chakraDescr + "\n\n<b>ELEMENT:</b>  " + strElement);
    app.spriteCrystal.myImage.setSprite(crystalImage[centerNum - 1]);
    app.spriteElement.myImage.setSprite(elementImage[centerNum - 1]);
  }

  // On the head-mounted display both columns show at once; elsewhere the introduction's panel
  // walk shows them one side at a time.
  if (app.isOculus.headMounted()) {
    showLSideInfo();
    showRSideInfo();
  } else {
    hideLSideInfo();
    hideRSideInfo();
  }
}

void Chakra::moveAwareness() {
  setGlyph();
  app.explain.sayFollow(static_cast<int>(chakraNum.number));
}

// Expects chakraNum to be one of the ten directions. The matching row sets the displacement anew,
// and the figure's size factor is then applied once to that fresh value.
void Chakra::setGlyph() {
  for (int n = 0; n < 10; ++n) {
    if (chakraNum != Awareness::direction(n)) continue;
    const DirectionRow& row = kDirections[n];
    glyphIx = row.glyphIx;
    myLbDisplacement = row.base * row.factor;
    dirColor = row.colour;
    dirColorL = row.lighter;
  }
  myLbDisplacement = myLbDisplacement * app.default0Change.sizeFactor();

  // The turn uses the camera angle of this moment. showBounds() reads the turned copy, so after a
  // later camera move the direction follows the view only when turnDisplacement() is called again.
  turnDisplacement(static_cast<float>(app.circleCamera.angle()) * kDegToRad);

  showGlyphOnMarkers(glyphSprite[glyphIx]);
  myTime = 0;  // the swing starts again from its rest position
}

// Turns about the vertical axis, from the unturned displacement each time, so repeated calls do
// not add up. At 90 degrees (0, 0, 5) becomes (5, 0, 0); the height is unchanged.
void Chakra::turnDisplacement(float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  const Vector3 d = myLbDisplacement;
  myLbDisplacementRotated = {d.x * c + d.z * s, d.y, -d.x * s + d.z * c};
}

// The four markers carry the same glyph at all times, also those hidden at the moment; visibility
// is decided in showBounds() and showHideChakra().
void Chakra::showGlyphOnMarkers(const Sprite& glyph) const {
  myRenderer.setSprite(glyph);
  app.chakrab.glyphDrawable().setSprite(glyph);
  app.chakraSpriteL.glyphDrawable().setSprite(glyph);
  app.chakraSpriteLb.glyphDrawable().setSprite(glyph);
}

// The order in which the direction buttons are shown and hidden: Left before Right.
std::array<BtnDirection*, 10> Chakra::moveButtons() {
  return {&app.btnUp,    &app.btnDown,   &app.btnFront,   &app.btnBack, &app.btnLeft,
          &app.btnRight, &app.btnCenter, &app.btnScatter, &app.btnSelf, &app.btnOther};
}

void Chakra::showMoveButtons() {
  for (BtnDirection* b : moveButtons()) b->show();
}

void Chakra::hideMoveButtons() {
  for (BtnDirection* b : moveButtons()) b->hide();
}

void Chakra::hideButtons() { hideMoveButtons(); }

// The posture dropdown is selected last, so it holds the keyboard and controller selection.
void Chakra::showOptionButtons() {
  app.btnOptions.showCard(true);
  app.ddownPosture.show();
  app.btnSkybox.show();
  app.btnSound.showState();
  app.btnSound.show();
  app.platform.scene.select(app.btnSkybox.gameObject());
  app.platform.scene.select(app.ddownPosture.gameObject());
}

void Chakra::hideOptionButtons() {
  // What showOptionButtons showed goes again, so nothing of the options is left on screen.
  app.ddownPosture.hide();
  app.btnSkybox.hide();
  app.btnSound.hide();
  app.btnOptions.showCard(false);
}

// ---------------------------------------------------------------------------------------------
// Tours
// ---------------------------------------------------------------------------------------------

void Chakra::startTour() {
  doingTour = true;
  if (tourMode == TourMode::Upward) {
    tourStep = 1;
    tourUp = true;
  } else if (tourMode == TourMode::Random) {
    // Here tourUp keeps its former value, as a random tour has no direction.
    tourStep = app.platform.random.range(1, 8);
  } else if (tourMode == TourMode::Downward) {
    tourStep = 7;
    tourUp = false;
  }
  // With this flag off, doTourStep() ignores a sub-step left from an earlier grand tour.
  grandTour = false;
  centerNum = tourStep;
  app.explain.setPanelWalkAfterIntro(false);
  app.explain.stopIntro();
}

// The grand tour visits each centre for eleven periods: sub-step 0 for the centre itself, then
// 1..10 for the directions. The sub-steps advance only while tourMode is Upward.
void Chakra::startTourL() {
  doingTour = true;
  tourStep = 1;
  tourUp = true;
  grandTour = true;
  tourSubStep = 0;
  centerNum = 1;
  app.explain.setPanelWalkAfterIntro(false);
  app.explain.stopIntro();
}

// One step per period. The end values 0 and 8 (or anything beyond them, from a loaded state)
// stop the tour before a step could use them as a centre.
void Chakra::nextTourStep() {
  bool ends = false;
  // Sub-step 10 is the last direction; the next period reaches 11, which becomes sub-step 0 of the
  // following centre. From centre 7 this leads to step 8, and the tour ends.
  if (tourMode == TourMode::Upward && grandTour) {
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
    // A random tour has no end value: it draws a centre each period, possibly the same one again,
    // until it is stopped from elsewhere.
    tourStep = app.platform.random.range(1, 8);
  }
  if (ends)
    stopTour();
  else
    doTourStep();
}

void Chakra::doTourStep() {
  centerNum = tourStep;
  if (grandTour && tourSubStep >= 1 && tourSubStep <= 10) {
    // A direction step: the sub-steps 1..10 walk the directions Up .. Other.
    resetOtherRooms();
    // Sub-step 1 is direction 0 (Up) and sub-step 10 is direction 9 (Other). moveAwareness() reads
    // chakraNum, so it has to be set first.
    chakraNum = Awareness::direction(tourSubStep - 1);
    moveAwareness();
  } else {
    chakraNum = Awareness::reset;
    chooseCenter();
    app.explain.sayCenter(centerNum);
    app.chakraGlyph.changeChakra();
    app.chakraGlyphb.changeChakra();
  }
}

void Chakra::stopTour() {
  // The tour state is cleared before the restart button is pushed, so whatever the restart runs
  // finds no tour in progress.
  doingTour = false;
  grandTour = false;
  tourStep = 0;
  tourSubStep = 0;
  app.btnRestart.pushButton();
}

// Keeps one copy of the tour state; a second save overwrites the first. The tour mode is not part
// of it.
void Chakra::saveTourState() {
  savedDoingTour = doingTour;
  savedGrandTour = grandTour;
  savedTourStep = tourStep;
  savedTourUp = tourUp;
  savedTourSubStep = tourSubStep;
  savedCenterNum = centerNum;
  tourStateLoaded = false;
}

void Chakra::loadTourState() {
  // Restores the fields only: no centre is chosen and no marker is placed here. The state takes
  // effect when later steps read it.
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

bool Chakra::showChakraQuery(bool isLeft, bool isB) {
  // Markers of figure B need a dropdown value of at least 2; below that, they stay hidden whatever
  // the direction.
  if (isB && app.ddownAvatar.dropdown().value() <= 1) return false;
  if (chakraNum.number < -1 || chakraNum.number > 9) return false;
  if (isB && (app.btnFrontBack.viewFace() == ViewFace::Side || app.btnFrontBack.viewFace() == ViewFace::OtherSide)) {
    // Seen from the side, figure B stands behind figure A: only the lying view shows its markers.
    if (!app.circleCamera.lyingView()) return false;
    // In the lying view figure B's main marker shows at once, while its second marker still has to
    // pass the direction test at the end.
    if (!isLeft) return true;
  } else if (!isLeft) {
    return true;
  }
  return chakraNum.number < 2;  // second markers: the ground, Up and Down only
}

// Switches off only. A marker is made visible at the end of showBounds(), when its place, size and
// colour are already set.
bool Chakra::showHideChakra(bool isLeft, bool isB, Drawable renderer) {
  const bool shown = showChakraQuery(isLeft, isB);
  if (!shown) renderer.setVisible(false);
  return shown;
}

std::array<RoomPiece*, 13> Chakra::otherRooms() {
  return {&myRoomB,   &myRoomL,   &myRoomR,   &myRoomU,   &myRoomD,   &myRoomFLU, &myRoomFRU,
          &myRoomFLD, &myRoomFRD, &myRoomBLU, &myRoomBRU, &myRoomBLD, &myRoomBRD};
}

// Places one marker and moves the room with it. The room, the tint and the swing depend on shared
// state and not on the marker, so several markers placed in one frame do not pull the room apart.
void Chakra::showBounds(Node obj, Drawable renderer, bool isSideA, int isLeft) {
  if (!showHideChakra(isLeft == 1, !isSideA, renderer)) return;

  // Swing: |v| goes out from 0 to 22.5 and back in about 6 seconds after each change of direction.
  const float v = newPingPong() * 22.5f;
  myPingPongValue = v;
  const float swing = std::fabs(v);
  const float c = swing / 22.5f;
  myPingPongColor = c;

  // Anchor: 1.5 in front of the current centre on the marker's figure.
  const float centre = static_cast<float>(centerNum);
  chakraCameraPos =
      isSideA ? app.default0Change.myChakraPos(centre, 0) : app.default0bChange.myChakraPos(centre, 0);
  chakraCameraPos.z += 1.5f;
  // With two figures side by side, the marker is pulled towards the middle in proportion to its
  // depth. With xzFactor 0.1 and z = 2, x = 0.5 becomes 0.3 and x = -0.5 becomes -0.3.
  if (app.ddownAvatar.dropdown().value() == 2)
    chakraCameraPos.x -= chakraCameraPos.z * xzFactor * signOf(chakraCameraPos.x);
  if (!app.btnPerson.figureShown()) chakraCameraPos.x = 0;

  const float angle = static_cast<float>(app.circleCamera.angle());
  // For Up, with displacement (0, 2, 0) at size factor 1, the far end of the swing lies 2 * 0.01 *
  // 22.5 = 0.45 above the anchor.
  obj.setPosition(chakraCameraPos + myLbDisplacementRotated * 0.01f * swing);
  obj.setRotation(Quaternion::euler(0, angle, 0));

  // The room swings with the marker, 150 times as far.
  const bool wholeRoom = app.isOculus.roomPieceCount() >= 2;
  const Vector3 roomSwing = myLbDisplacementRotated * 1.5f * swing;
  // Set from the rest place each time and not added to the current one, so the room does not drift
  // over the frames.
  myRoomF.node.setPosition(myRoomF.origPos + roomSwing);
  if (wholeRoom)
    for (RoomPiece* piece : otherRooms()) piece->node.setPosition(piece->origPos + roomSwing);

  const float s = app.default0Change.sizeFactor();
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
  // A marker factor of 0 stands for "no pulse" and leaves the scales alone. In a pulse the other
  // pieces take the front piece's rest scale as their base, not their own.
  if (pulse.marker != 0) {
    obj.setLocalScale(markerScale * pulse.marker);
    const Vector3 roomScale = myRoomF.origScale * pulse.room;
    myRoomF.node.setLocalScale(roomScale);
    if (wholeRoom)
      for (RoomPiece* piece : otherRooms()) piece->node.setLocalScale(roomScale);
  }
  if (app.btnOptions.motionHeld()) {
    // Drawn at rest, facing the view as it is drawn: at the centre, at the size of no swing.
    const float rest = pulseAt(0).marker;
    app.platform.scene.holdDrawn(obj, chakraCameraPos, rest != 0 ? markerScale * rest : markerScale,
                                 Quaternion::euler(0, app.circleCamera.targetAngle(), 0));
  }

  renderer.setColour(changingColor);
  renderer.setVisible(true);
  app.btnSkybox.changeTintPartial(changingColor);
}

// Takes the swing as 0..1 and returns factors for marker and room. Center shrinks the marker from
// 2 to 1, the other three grow it from 1 to 3. The room shrinks to half for Center and Self, and
// grows to one and a half for Scatter and Other.
Chakra::Pulse Chakra::pulseAt(float c) const {
  const float n = chakraNum.number;
  if (n == 6) return {2 - c, 1 - 0.5f * c};
  if (n == 8) return {1 + 2 * c, 1 - 0.5f * c};
  if (n == 7 || n == 9) return {1 + 2 * c, 1 + 0.5f * c};
  return {};
}

// The reference stays valid for any name: an unknown one gets a shared empty piece. In a build
// with the front piece alone, the other names return pieces that start() did not fill.
const RoomPiece& Chakra::roomPiece(std::string_view name) const {
  static constexpr std::pair<std::string_view, RoomPiece Chakra::*> kPieces[] = {
      {"roomF", &Chakra::myRoomF},     {"roomB", &Chakra::myRoomB},     {"roomL", &Chakra::myRoomL},
      {"roomR", &Chakra::myRoomR},     {"roomU", &Chakra::myRoomU},     {"roomD", &Chakra::myRoomD},
      {"roomFLU", &Chakra::myRoomFLU}, {"roomFRU", &Chakra::myRoomFRU}, {"roomFLD", &Chakra::myRoomFLD},
      {"roomFRD", &Chakra::myRoomFRD}, {"roomBLU", &Chakra::myRoomBLU}, {"roomBRU", &Chakra::myRoomBRU},
      {"roomBLD", &Chakra::myRoomBLD}, {"roomBRD", &Chakra::myRoomBRD}};
  for (const auto& [pieceName, piece] : kPieces)
    if (pieceName == name) return this->*piece;
  static const RoomPiece kNone{};
  return kNone;
}

void Chakra::holdRoomStill() {
  Scene& scene = app.platform.scene;
  scene.holdDrawn(myRoomF.node, myRoomF.origPos, myRoomF.origScale);
  if (app.isOculus.roomPieceCount() >= 2)
    for (RoomPiece* piece : otherRooms()) scene.holdDrawn(piece->node, piece->origPos, piece->origScale);
}

void Chakra::startTransition() { startTransition(BtnSkybox::numTransSteps); }

void Chakra::stopTransition() {
  // The pieces stay where the glide has brought them; they are not put at their rest places.
  transStepsLeft = 0;
  isTransitioning = false;
}

// Covers the share stepSize of the way that is left, so the steps grow smaller near the goal. If
// stepSize were 0.1, going from 2 to 1 would give 1.9, then 1.81. Only x is read, and the result
// is uniform.
Vector3 Chakra::scaleStep(Vector3 oldScale, Vector3 scaleGoal) const {
  const float s = oldScale.x + (scaleGoal.x - oldScale.x) * BtnSkybox::stepSize;
  return {s, s, s};
}

Vector3 Chakra::posStep(Vector3 oldPos, Vector3 posGoal) const {
  return {oldPos.x + (posGoal.x - oldPos.x) * BtnSkybox::stepSize,
          oldPos.y + (posGoal.y - oldPos.y) * BtnSkybox::stepSize,
          oldPos.z + (posGoal.z - oldPos.z) * BtnSkybox::stepSize};
}

// All fourteen pieces end the step with the same scale: the faces take the front's, the corners
// the first corner's.
void Chakra::transitionScaleOthers() {
  // The front piece steps first because the others copy its new scale instead of computing their
  // own.
  myRoomF.node.setLocalScale(scaleStep(myRoomF.node.localScale(), myRoomF.origScale));
  if (app.isOculus.roomPieceCount() < 2) return;
  const Vector3 front = myRoomF.node.localScale();
  for (RoomPiece* face : {&myRoomB, &myRoomL, &myRoomR, &myRoomU, &myRoomD, &myRoomFLU})
    face->node.setLocalScale(front);
  const Vector3 corner = myRoomFLU.node.localScale();
  for (RoomPiece* piece :
       {&myRoomFRU, &myRoomFLD, &myRoomFRD, &myRoomBLU, &myRoomBRU, &myRoomBLD, &myRoomBRD})
    piece->node.setLocalScale(corner);
}

void Chakra::transitionPositionOthers() {
  myRoomF.node.setPosition(posStep(myRoomF.node.position(), myRoomF.origPos));
  if (app.isOculus.roomPieceCount() < 2) return;
  for (RoomPiece* piece : otherRooms())
    piece->node.setPosition(posStep(piece->node.position(), piece->origPos));
}

// Starts the glide back without moving anything itself; update() makes the steps over the
// following frames.
void Chakra::resetOtherRooms() {
  startTransition();
  app.cubeGround.changeChakra();
}

void Chakra::resetEnvironmentColors() {
  app.btnSkybox.resetSkyboxColor();
  app.cubeGround.defaultColors();
  app.cubeGround.startTransition();
  startTransition();
}

// ---------------------------------------------------------------------------------------------
// Glyphs and the information panel
// ---------------------------------------------------------------------------------------------

void Chakra::changeChakraText(const std::string& myTextL, const std::string& myTextR) {
  // Each text and its shadow have to receive the same string, so changes to the panel texts belong
  // here and not at the single parts.
  app.textChakraL.myText.setText(myTextL);
  app.textChakraLShadow.myText.setText(myTextL);
  app.textChakraR.myText.setText(myTextR);
  app.textChakraRShadow.myText.setText(myTextR);
}

void Chakra::showLSideInfo() {
  app.textChakraL.show();
  app.textChakraLShadow.show();
  app.spriteCrystal.show();
}

void Chakra::hideLSideInfo() {
  app.textChakraL.hide();
  app.textChakraLShadow.hide();
  app.spriteCrystal.hide();
}

void Chakra::showRSideInfo() {
  app.textChakraR.show();
  app.textChakraRShadow.show();
  app.spriteElement.show();
}

void Chakra::hideRSideInfo() {
  app.textChakraR.hide();
  app.textChakraRShadow.hide();
  app.spriteElement.hide();
}

// Changes the pictures only. glyphIx keeps the direction's glyph, and the next setGlyph() puts the
// matching one back.
void Chakra::chooseRandomGlyph() { showGlyphOnMarkers(glyphSprite[app.platform.random.range(0, 42)]); }

}  // namespace cr
