#include "chakra/Chakra.h"

#include <cmath>

#include "app/App.h"

namespace cr {

namespace {
const char* truth(bool b) { return b ? "True" : "False"; }
}  // namespace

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
  auto lookUp = [&](RoomPiece& piece, const char* name) {
    piece.node = scene.find(name);
    piece.origPos = piece.node.position();
    piece.origScale = piece.node.localScale();
  };
  lookUp(myRoomF, "roomF");
  if (app.isOculus.numOthers > 1) {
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

  chooseRandomCenter();
  chooseCenter();
  // ChakraGlyph.changeChakra() and ChakraGlyphb.changeChakra() follow here once the glyphs exist.

  chakraMode = 1;
  chakrasLeftThisMode = chakrasPerMode;

  hideButtons();
  // The six panel parts start hidden (TextChakraL, its shadow, SpriteCrystal, TextChakraR, its
  // shadow, SpriteElement) once the panel exists.
}

void Chakra::update() {
  if (app.btnPause.isPaused) return;
  const float dt = app.platform.time.deltaTime();
  myTime += dt;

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
  if (app.explain.sayingIntro || app.btnAct.panelOpen || app.btnIntro.panelOpen) return;

  percent = (delayTime - timeLeft) * 2.0f / delayTime;
  if (percent > 1.0f) percent = 2.0f - percent;
  percent = std::min(1.0f - percent, 1.0f);

  timeLeft -= dt;

  if (!checkedMidTime && timeLeft < delayTime * 0.5f) {
    checkedMidTime = true;
    int coin = app.platform.random.range(0, 2);
    if (coin == 1 && app.ddownPosture.randomPosture) app.ddownPosture.valueChanged(0);
  }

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
  line += truth(r.doingRoutineIntro);
  line += " .doingRoutine=";
  line += truth(r.doingRoutine);
  line += " .doingFlow=";
  line += truth(r.doingFlow);
  line += " Explain.poseSaid=";
  line += truth(app.explain.poseSaid);
  line += " DdownPosture.postureChangedtoTaiChiYogaUpBodyLowBody=";
  line += truth(d.postureChangedtoTaiChiYogaUpBodyLowBody);
  line += " DdownPosture.value=";
  line += std::to_string(d.value);
  return line;
}

void Chakra::nextChakraNum() {
  if (doingTour) {
    nextTourStep();
    return;
  }
  app.btnAct.activityChanged = false;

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
      app.explain.chooseQuestion();
      break;
    case 1:  // follow
      chakraNum = static_cast<float>(app.platform.random.range(0, 10));
      setGlyph();
      resetOtherRooms();
      app.explain.sayFollow(static_cast<int>(chakraNum));
      break;
    case 2:  // move
      chakraNum = -3;
      resetOtherRooms();
      app.btnSkybox.changeTint(Colors::ColorGrey);
      app.explain.sayMove();
      break;
    case 3:  // sway
      chakraNum = -3;
      resetEnvironmentColors();
      if (chakrasLeftThisMode == 1) {
        app.btnRestart.restartPressed = false;
        app.explain.startIntro();
      } else {
        app.explain.saySway();
      }
      break;
    default:
      break;
  }
}

void Chakra::changeChakra() {
  if (showHideChakra(false, false, myRenderer)) showBounds(myObject, myRenderer, true, 0);
}

void Chakra::shortenDelayTime() { delayTime = delayTimePress; }

void Chakra::stopRandomMode(int delayToNext) {
  randomMode = false;
  randomCount = 0;
  chakraNum = -2;
  deltaChakra = -1;
  timeLeft = static_cast<float>(delayToNext);
}

void Chakra::chooseRandomCenter() { centerNum = app.platform.random.range(1, 8); }

float Chakra::newPingPong() const { return std::sin(myTime / 1.92f); }

void Chakra::startAtGround() {
  chakraNum = -1;
  deltaChakra = 1;
  timeLeft = delayTimeChakra;
  app.explain.chakraTextIfAppropriate();
}

void Chakra::restartCycle() {
  timeLeft = delayTimeChakra;
  app.explain.chakraTextIfAppropriate();
}

void Chakra::startAtRandomChakra() {
  chakraNum = static_cast<float>(app.platform.random.range(-1, 9));
  deltaChakra = app.platform.random.range(0, 2);
  if (deltaChakra == 0) deltaChakra = -1;
  timeLeft = delayTimeChakra;
}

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
  const int ex = app.ddownPosture.exercise;
  int limit = 0;
  if (ex == Act::lowerBody) {
    limit = 5;
  } else if (ex == Act::upperBody) {
    limit = 9;
  } else if (ex == Act::yoga) {
    limit = 11;
  } else if (ex == Act::taiChi) {
    limit = 7;
  } else if (ex == Act::qiGong || ex == Act::walkBack || ex == Act::walk || ex == Act::stand || ex == Act::sit) {
    app.explain.exerciseMantra();
    limit = 5;
  } else {
    return;
  }
  if (chakraCycleCount == limit) {
    chakraCycleCount = 0;
    app.btnRoutine.doNextExercise();
  }
}

// ---------------------------------------------------------------------------------------------
// Centre choice, awareness moves, tours and bounds: filled in with the centres and markers.
// ---------------------------------------------------------------------------------------------

void Chakra::chooseCenter() { app.platform.log("Chakra.centerNum = " + std::to_string(centerNum)); }
void Chakra::moveAwareness() {}
void Chakra::setGlyph() {}
void Chakra::showMoveButtons() {}
void Chakra::hideMoveButtons() {}
void Chakra::hideButtons() { hideMoveButtons(); }
void Chakra::showOptionButtons() {}
void Chakra::hideOptionButtons() {}
void Chakra::startTour() {}
void Chakra::startTourL() {}
void Chakra::nextTourStep() {}
void Chakra::doTourStep() {}
void Chakra::stopTour() {}
void Chakra::saveTourState() {}
void Chakra::loadTourState() {}
bool Chakra::showChakraQuery(bool, bool) { return false; }
bool Chakra::showHideChakra(bool, bool, Drawable) { return false; }
void Chakra::showBounds(Node, Drawable, bool, int) {}
void Chakra::resetOtherRooms() {}
void Chakra::resetEnvironmentColors() {}
void Chakra::transitionScaleOthers() {}
void Chakra::transitionPositionOthers() {}

}  // namespace cr
