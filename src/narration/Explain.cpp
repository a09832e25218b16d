#include "narration/Explain.h"

#include <algorithm>

#include "app/App.h"
#include "camera/CircleCamera.h"
#include "chakra/BtnDirection.h"
#include "chakra/Chakra.h"
#include "figures/Act.h"
#include "figures/DdownPosture.h"
#include "narration/BtnSound.h"
#include "narration/NarrationCatalogue.h"
#include "routines/BtnRoutine.h"

namespace cr {

namespace {

using narration::kBodyPlaces;

constexpr float kTourAmbientVolume = 0.1f;     // the ambient level during a tour step
constexpr float kTourFadeSeconds = 4.0f;       // the last seconds of a step fade to silence
constexpr float kAmbientReturnSeconds = 2.0f;  // after a tour, from silence back to the room's level
constexpr float kPhoneIntroSeconds = 240.0f;

// The entry at `i`, or an empty clip when `i` is outside the list (callers keep indices in range;
// a stray one must not read past the list).
const AudioClip& entry(const std::vector<AudioClip>& list, int i) {
  static const AudioClip kNone;
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : kNone;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start-up, catalogue and the per-frame step
// ---------------------------------------------------------------------------------------------

void Explain::loadCatalogue(const std::function<AudioClip(const std::string&)>& clipByName) {
  namespace n = narration;
  auto load = [&](std::string_view name) { return clipByName(std::string(name)); };
  // A set whose female clip has the plain name, and one whose male clip has it.
  auto femalePlain = [&](auto& female, auto& male, const auto& names) {
    female.clear();
    male.clear();
    for (const auto& name : names) {
      female.push_back(load(name));
      male.push_back(load(n::maleOfFemaleName(name)));
    }
  };
  auto malePlain = [&](auto& female, auto& male, const auto& names) {
    female.clear();
    male.clear();
    for (const auto& name : names) {
      female.push_back(load(n::femaleOfMaleName(name)));
      male.push_back(load(name));
    }
  };

  malePlain(myQuestionsF, myQuestions, n::kQuestionClips);
  femalePlain(myCenterF, myCenter, n::kCenterClips);
  malePlain(myFollowF, myFollow, n::kFollowClips);
  malePlain(myMoveF, myMove, n::kMoveClips);

  myEnvSound.clear();
  for (auto name : n::kAmbientClips) myEnvSound.push_back(load(name));

  std::vector<std::string> names;
  for (const auto& place : kBodyPlaces) names.emplace_back(place.clip);
  femalePlain(myChakras, myChakrasM, names);
  names.clear();
  for (int i = 0; i < n::kTopIdeaCount; ++i) names.push_back(n::topIdeaClip(i));
  femalePlain(myTopIdeas, myTopIdeasM, names);
  names.clear();
  for (int i = 0; i < n::kBottomIdeaCount; ++i) names.push_back(n::bottomIdeaClip(i));
  femalePlain(myBottomIdeas, myBottomIdeasM, names);
  femalePlain(myPose, myPoseM, n::kPoseClips);
  femalePlain(myRoutineInstr, myRoutineInstrM, n::kExerciseClips);

  myBell = load(n::kBellClip);
  myInstr = load(n::kInstructionsClip);
  myIntroAct = load(n::kIntroActClipF);
  myIntroActM = load(n::kIntroActClipM);
}

void Explain::start() {
  Scene& scene = app.platform.scene;
  loadCatalogue([this](const std::string& name) { return app.platform.resources.clip(name); });

  myText = gameObject().text();
  myTextShadow = scene.find("TextShadow").text();

  myNoteSource = scene.find("myNoteSource").audio();
  myLaughSource = scene.find("myLaughSource").audio();
  myEnvSource = scene.find("myEnvSource").audio();
  myIntroSource = scene.find("myIntroSource").audio();
  ambientVolume_ = myEnvSource.valid() ? myEnvSource.volume() : 1.0f;

  imgBgIntro = scene.find("imgBgIntro");
  txtTitle = scene.find("txtTitle");
  myBtnIntroDescr = scene.find("btnIntroDescr");
  myBtnCTour = scene.find("btnCTour");
  myBtnCTourL = scene.find("btnCTourL");
  Node* chakraButtons[] = {&myBtnC1, &myBtnC2, &myBtnC3, &myBtnC4, &myBtnC5, &myBtnC6, &myBtnC7};
  for (int i = 0; i < 7; ++i) *chakraButtons[i] = scene.find("btnC" + std::to_string(i + 1));
  btnUpObject_ = app.btnUp.gameObject();

  textColor();
}

void Explain::update() {
  // On phones an unanswered introduction ends the program; elsewhere it waits without limit.
  const PlatformId platform = app.platform.services.platform;
  if ((platform == PlatformId::Android || platform == PlatformId::IPhone) && sayingIntro) {
    timeInIntro += app.platform.time.deltaTime();
    if (timeInIntro > kPhoneIntroSeconds) app.platform.services.quit();
  }

  // During a tour (not the grand tour) the ambient sound fades out over the last seconds of each
  // step; the fade follows the cycle timer, not a clock of its own.
  const Chakra& chakra = app.chakra;
  if (chakra.touring() && !chakra.grandTouring()) {
    myEnvSource.setVolume(chakra.secondsLeft() >= kTourFadeSeconds ? kTourAmbientVolume
                                                              : chakra.secondsLeft() * 0.1f * 0.25f);
  } else if (myEnvSource.volume() < ambientVolume_) {
    // A tour that ended at the bottom of its fade leaves the soundscape silent: it comes back to
    // its own level within a couple of seconds.
    const float step = ambientVolume_ / kAmbientReturnSeconds * app.platform.time.unscaledDeltaTime();
    myEnvSource.setVolume(std::min(ambientVolume_, myEnvSource.volume() + step));
  }

  // M silences every sound, and gives it back.
  if (app.platform.input.keyDown(Key::Mute)) app.platform.scene.soundLevels().toggleMute();
}

// ---------------------------------------------------------------------------------------------
// Playback
// ---------------------------------------------------------------------------------------------

void Explain::pleaseSay(const AudioClip& myAudioFile, const AudioClip& myAudioFileM) {
  myNoteSource.stop();
  const AudioClip& clip = useFemaleVoiceThisTime ? myAudioFile : myAudioFileM;
  if (clip) myNoteSource.playOneShot(clip, useFemaleVoiceThisTime ? myfVolume : myVolume);
  nextVoiceType();
}

void Explain::showText(std::string_view thisText) {
  if (btnUpObject_.activeSelf() || app.btnRoutine.timerMode()) thisText = {};
  myText.setText(thisText);
  myTextShadow.setText(thisText);
}

void Explain::stopSound() {
  // The centre's soundscape is the room itself: it plays on under every change the user makes
  // (a new posture, a routine, the options) and only a new centre replaces it.
  myNoteSource.stop();
  myIntroSource.stop();
}

void Explain::textColor() {
  myText.setColour({0, 0, 0, 1});
  myTextShadow.setColour({1, 1, 1, 1});
}

void Explain::playEnvSound() {
  myEnvSource.stop();
  const int i = app.chakra.centre() - 1;
  if (i < 0 || i >= static_cast<int>(myEnvSound.size())) return;
  // A tour's fade leaves the player almost silent at the end of its last step; each centre's sound
  // starts again at the player's own level so the ambient does not stay lost after a tour.
  myEnvSource.setVolume(ambientVolume_);
  if (myEnvSound[i]) myEnvSource.playOneShot(myEnvSound[i], myEnvSoundVol[i]);
}

void Explain::stopMusic() { myLaughSource.stop(); }

void Explain::playLaugh() {
  if (myBell) myLaughSource.playOneShot(myBell, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Centres and awareness
// ---------------------------------------------------------------------------------------------

void Explain::sayCenter(int centerIx) {
  const int row = centerIx - 1;
  const bool known = row >= 0 && row < static_cast<int>(narration::kCenterLines.size());
  showText(known ? narration::kCenterLines[row].forVoice(isUsingFemaleVoice()) : std::string_view{});
  pleaseSay(entry(myCenterF, row), entry(myCenter, row));
}

void Explain::chooseQuestion() {
  questNum = app.platform.random.range(0, 5);
  askAware(questNum);
}

void Explain::askAware(int axisNum) {
  const bool known = axisNum >= 0 && axisNum < static_cast<int>(narration::kQuestionLines.size());
  const int row = known ? axisNum : 0;
  showText(known ? narration::kQuestionLines[row].forVoice(isUsingFemaleVoice()) : std::string_view{});
  pleaseSay(entry(myQuestionsF, row), entry(myQuestions, row));
}

void Explain::sayFollow(int myDirection) {
  const bool known = myDirection >= 0 && myDirection < static_cast<int>(narration::kFollowLines.size());
  const int row = known ? myDirection : 0;
  // Outside follow mode (a direction button pressed while moving or swaying) only the clip plays.
  if (app.chakra.mode() == CycleMode::Follow)
    showText(known ? narration::kFollowLines[row].forVoice(isUsingFemaleVoice()) : std::string_view{});
  pleaseSay(entry(myFollowF, row), entry(myFollow, row));
}

void Explain::sayMove() {
  showText("");
  pleaseSay(entry(myMoveF, 0), entry(myMove, 0));
}

void Explain::saySway() {
  showText(narration::kSwayLine);
  pleaseSay(entry(myMoveF, 1), entry(myMove, 1));
}

bool Explain::ideasPass() const {
  const int posture = app.ddownPosture.posture();
  return !stillSayingPoseNames || (posture >= Act::qiGong && posture <= Act::pray);
}

void Explain::chakraTextIfAppropriate() {
  const float n = app.chakra.awareness().number;
  if (app.btnRoutine.runningFlow()) {
    // In a flow routine only the first cycle of an exercise announces it.
    if (app.chakra.routinePeriods() == 1) explainExerciseDuringRoutine();
    return;
  }
  if (app.btnRoutine.runningRoutine() && (n < -1.0f || n == 9.0f)) {
    explainExerciseDuringRoutine();
    return;
  }
  const bool pass = ideasPass();
  if (n == -2.0f && pass) {
    chakraBottomIdea();
    return;
  }
  if (n == 9.0f && pass) {
    chakraTopIdea();
    return;
  }
  if (n >= -1.0f && n <= 8.0f) chakraText();
}

void Explain::chakraText() {
  if (app.chakra.heading() != 0) {
    stopSound();
    sayChakra(app.chakra.awareness().number, false);
  }
  const int row = narration::bodyPlaceRow(app.chakra.awareness().number);
  if (row >= 0) showText(kBodyPlaces[row].line);
}

void Explain::sayChakra(float whichChakra, bool /*male*/) {
  const int row = std::max(narration::bodyPlaceRow(whichChakra), 0);
  pleaseSay(entry(myChakras, row), entry(myChakrasM, row));
}

void Explain::chakraBottomIdea() {
  int i = app.platform.random.range(1, 6);
  if (app.chakra.droppedDown()) {
    app.chakra.startRandomMode();
    i = 0;
  }
  if (app.btnSound.guidanceOn()) pleaseSay(entry(myBottomIdeas, i), entry(myBottomIdeasM, i));
  // The last bottom idea has no line: its clip plays over the caption already shown.
  if (i < static_cast<int>(narration::kBottomIdeaLines.size())) showText(narration::kBottomIdeaLines[i]);
}

void Explain::chakraTopIdea() {
  const int i = app.platform.random.range(1, 5);
  if (app.btnSound.guidanceOn()) pleaseSay(entry(myTopIdeas, i), entry(myTopIdeasM, i));
  showText(narration::kTopIdeaLines[i]);
}

void Explain::returnToSequence() {
  if (app.btnSound.guidanceOn()) pleaseSay(entry(myTopIdeas, 0), entry(myTopIdeasM, 0));
  showText(narration::kTopIdeaLines[0]);
}

// ---------------------------------------------------------------------------------------------
// Exercises and poses
// ---------------------------------------------------------------------------------------------

void Explain::explainExercise(int exNum) {
  if (app.btnSound.guidanceOn()) pleaseSay(entry(myRoutineInstr, 10 - exNum), entry(myRoutineInstrM, 10 - exNum));
  const std::string_view line = narration::exerciseLine(exNum);
  if (!line.empty()) showText(line);
}

void Explain::explainExerciseDuringRoutine() {
  // The neutral posture announces itself; the routine's exercise then cuts it off and replaces it.
  app.ddownPosture.neutralPosture();
  explainExercise(app.btnRoutine.exercise());
}

void Explain::sayPose(int poseNum) {
  struct Pose {
    int camera;  // 0 none, 1 front or back, 2 left or right
    std::string_view line;
    int clip;
  };
  static constexpr Pose kYoga[] = {
      {1, "Tree Pose Left.", 0},
      {1, "Tree Pose Right.", 1},
      {2, "Warrior Pose Left.", 2},
      {0, "Warrior Pose Right.", 3},
      {0, "Gently get on Hands and Knees.", 4},
      {0, "Cat Pose.", 5},
      {0, "Cow Pose.", 6},
      {0, "Downward Dog Pose.", 7},
      {0, "Stand Up.", 8},
  };
  const int posture = app.ddownPosture.posture();
  std::string_view line;
  int i = 0;
  if (posture == Act::taiChi) {
    if (poseNum == 0) {
      line = "Move the chi up, back, down, and front right.";
      i = 9;
    } else if (poseNum == 1) {
      line = "Move the chi up, back, down, and front left.";
      i = 10;
    }
  } else if (posture == Act::yoga && poseNum >= 1 && poseNum <= 9) {
    const Pose& p = kYoga[poseNum - 1];
    // The camera turns to show the pose before its line appears.
    if (p.camera == 1) app.circleCamera.rotateNowFrontOrBack();
    if (p.camera == 2) app.circleCamera.rotateNowLeftOrRight();
    line = p.line;
    i = p.clip;
  }
  showText(line);
  stopSound();
  pleaseSay(entry(myPose, i), entry(myPoseM, i));
  poseSaid = true;
  numTimesPoseSaid += 1;
  if ((posture == Act::taiChi && numTimesPoseSaid > maxTaiChiPosesSaid) ||
      (posture == Act::yoga && numTimesPoseSaid > maxYogaPosesSaid))
    stillSayingPoseNames = false;
}

void Explain::routineIntro() {
  if (app.btnSound.guidanceOn()) pleaseSay(entry(myRoutineInstr, 10), entry(myRoutineInstrM, 10));
  showText(narration::kRoutineIntroLine);
  app.ddownPosture.neutralPosture();
}

void Explain::sayInstructions() {
  stopSound();
  pleaseSay(myInstr, myInstr);
}

}  // namespace cr
