#include "narration/Narrator.h"

#include <algorithm>

#include "camera/OrbitCamera.h"
#include "chakra/DirectionButtons.h"
#include "chakra/CentreCycle.h"
#include "figures/ActivityCodes.h"
#include "figures/PostureChoice.h"
#include "narration/SoundButton.h"
#include "narration/NarrationCatalogue.h"
#include "narration/NarrationCues.h"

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

void Narrator::loadCatalogue(const Callback<AudioClip(const std::string&)>& clipByName) {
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

  malePlain(questionsF_, questions_, n::kQuestionClips);
  femalePlain(centerF_, center_, n::kCenterClips);
  malePlain(followF_, follow_, n::kFollowClips);
  malePlain(moveF_, move_, n::kMoveClips);

  envSound_.clear();
  for (auto name : n::kAmbientClips) envSound_.push_back(load(name));

  std::vector<std::string> names;
  for (const auto& place : kBodyPlaces) names.emplace_back(place.clip);
  femalePlain(chakras_, chakrasM_, names);
  names.clear();
  for (int i = 0; i < n::kTopIdeaCount; ++i) names.push_back(n::topIdeaClip(i));
  femalePlain(topIdeas_, topIdeasM_, names);
  names.clear();
  for (int i = 0; i < n::kBottomIdeaCount; ++i) names.push_back(n::bottomIdeaClip(i));
  femalePlain(bottomIdeas_, bottomIdeasM_, names);
  femalePlain(pose_, poseM_, n::kPoseClips);
  femalePlain(routineInstr_, routineInstrM_, n::kExerciseClips);

  bell_ = load(n::kBellClip);
  instr_ = load(n::kInstructionsClip);
  introAct_ = load(n::kIntroActClipF);
  introActM_ = load(n::kIntroActClipM);
}

void Narrator::start() {
  Scene& scene = app.platform.scene;
  loadCatalogue([this](const std::string& name) { return app.platform.resources.clip(name); });

  text_ = gameObject().text();
  textShadow_ = scene.find("TextShadow").text();

  noteSource_ = scene.find("myNoteSource").audio();
  laughSource_ = scene.find("myLaughSource").audio();
  envSource_ = scene.find("myEnvSource").audio();
  introSource_ = scene.find("myIntroSource").audio();
  ambientVolume_ = envSource_.valid() ? envSource_.volume() : 1.0f;

  imgBgIntro = scene.find("imgBgIntro");
  txtTitle = scene.find("txtTitle");
  btnIntroDescr_ = scene.find("btnIntroDescr");
  btnCTour_ = scene.find("btnCTour");
  btnCTourL_ = scene.find("btnCTourL");
  Node* chakraButtons[] = {&btnC1_, &btnC2_, &btnC3_, &btnC4_, &btnC5_, &btnC6_, &btnC7_};
  for (int i = 0; i < 7; ++i) *chakraButtons[i] = scene.find("btnC" + std::to_string(i + 1));
  btnUpObject_ = app.directionUp.gameObject();

  textColor();
}

void Narrator::update() {
  // On phones an unanswered introduction ends the program; elsewhere it waits without limit.
  const PlatformId platform = app.platform.services.platform;
  if ((platform == PlatformId::Android || platform == PlatformId::IPhone) && sayingIntro) {
    timeInIntro += app.platform.time.deltaTime();
    if (timeInIntro > kPhoneIntroSeconds) app.platform.services.quit();
  }

  // During a tour (not the grand tour) the ambient sound fades out over the last seconds of each
  // step; the fade follows the cycle timer, not a clock of its own.
  const CentreCycle& chakra = app.cycle;
  if (chakra.touring() && !chakra.grandTouring()) {
    envSource_.setVolume(chakra.secondsLeft() >= kTourFadeSeconds ? kTourAmbientVolume
                                                              : chakra.secondsLeft() * 0.1f * 0.25f);
  } else if (envSource_.volume() < ambientVolume_) {
    // A tour that ended at the bottom of its fade leaves the soundscape silent: it comes back to
    // its own level within a couple of seconds.
    const float step = ambientVolume_ / kAmbientReturnSeconds * app.platform.time.unscaledDeltaTime();
    envSource_.setVolume(std::min(ambientVolume_, envSource_.volume() + step));
  }

  // M silences every sound, and gives it back.
  if (app.platform.input.keyDown(Key::Mute)) app.platform.scene.soundLevels().toggleMute();
}

// ---------------------------------------------------------------------------------------------
// Playback
// ---------------------------------------------------------------------------------------------

void Narrator::pleaseSay(const AudioClip& audioFile_, const AudioClip& audioFileM_) {
  noteSource_.stop();
  const AudioClip& clip = useFemaleVoiceThisTime ? audioFile_ : audioFileM_;
  if (clip) noteSource_.playOneShot(clip, useFemaleVoiceThisTime ? myfVolume : volume_);
  nextVoiceType();
}

void Narrator::showText(std::string_view thisText) {
  if (btnUpObject_.activeSelf() || app.narrationCues.timerMode()) thisText = {};
  text_.setText(thisText);
  textShadow_.setText(thisText);
}

void Narrator::stopSound() {
  // The centre's soundscape is the room itself: it plays on under every change the user makes
  // (a new posture, a routine, the options) and only a new centre replaces it.
  noteSource_.stop();
  introSource_.stop();
}

void Narrator::textColor() {
  text_.setColour({0, 0, 0, 1});
  textShadow_.setColour({1, 1, 1, 1});
}

void Narrator::playEnvSound() {
  envSource_.stop();
  const int i = app.cycle.centre() - 1;
  if (i < 0 || i >= static_cast<int>(envSound_.size())) return;
  // A tour's fade leaves the player almost silent at the end of its last step; each centre's sound
  // starts again at the player's own level so the ambient does not stay lost after a tour.
  envSource_.setVolume(ambientVolume_);
  if (envSound_[i]) envSource_.playOneShot(envSound_[i], envSoundVol_[i]);
}

void Narrator::stopMusic() { laughSource_.stop(); }

void Narrator::playLaugh() {
  if (bell_) laughSource_.playOneShot(bell_, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Centres and awareness
// ---------------------------------------------------------------------------------------------

void Narrator::sayCenter(int centerIx) {
  const int row = centerIx - 1;
  const bool known = row >= 0 && row < static_cast<int>(narration::kCenterLines.size());
  showText(known ? narration::kCenterLines[row].forVoice(isUsingFemaleVoice()) : std::string_view{});
  pleaseSay(entry(centerF_, row), entry(center_, row));
}

void Narrator::chooseQuestion() {
  questNum = app.platform.random.range(0, 5);
  askAware(questNum);
}

void Narrator::askAware(int axisNum) {
  const bool known = axisNum >= 0 && axisNum < static_cast<int>(narration::kQuestionLines.size());
  const int row = known ? axisNum : 0;
  showText(known ? narration::kQuestionLines[row].forVoice(isUsingFemaleVoice()) : std::string_view{});
  pleaseSay(entry(questionsF_, row), entry(questions_, row));
}

void Narrator::sayFollow(int direction_) {
  const bool known = direction_ >= 0 && direction_ < static_cast<int>(narration::kFollowLines.size());
  const int row = known ? direction_ : 0;
  // Outside follow mode (a direction button pressed while moving or swaying) only the clip plays.
  if (app.cycle.mode() == CycleMode::Follow)
    showText(known ? narration::kFollowLines[row].forVoice(isUsingFemaleVoice()) : std::string_view{});
  pleaseSay(entry(followF_, row), entry(follow_, row));
}

void Narrator::sayMove() {
  showText("");
  pleaseSay(entry(moveF_, 0), entry(move_, 0));
}

void Narrator::saySway() {
  showText(narration::kSwayLine);
  pleaseSay(entry(moveF_, 1), entry(move_, 1));
}

bool Narrator::ideasPass() const {
  const int posture = app.postureChoice.posture();
  return !stillSayingPoseNames || (posture >= ActivityCodes::qiGong && posture <= ActivityCodes::pray);
}

void Narrator::chakraTextIfAppropriate() {
  const float n = app.cycle.awareness().number;
  if (app.narrationCues.flowRunning()) {
    // In a flow routine only the first cycle of an exercise announces it.
    if (app.cycle.routinePeriods() == 1) explainExerciseDuringRoutine();
    return;
  }
  if (app.narrationCues.routineRunning() && (n < -1.0f || n == 9.0f)) {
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

void Narrator::chakraText() {
  if (app.cycle.heading() != 0) {
    stopSound();
    sayChakra(app.cycle.awareness().number, false);
  }
  const int row = narration::bodyPlaceRow(app.cycle.awareness().number);
  if (row >= 0) showText(kBodyPlaces[row].line);
}

void Narrator::sayChakra(float whichChakra, bool /*male*/) {
  const int row = std::max(narration::bodyPlaceRow(whichChakra), 0);
  pleaseSay(entry(chakras_, row), entry(chakrasM_, row));
}

void Narrator::chakraBottomIdea() {
  int i = app.platform.random.range(1, 6);
  if (app.cycle.droppedDown()) {
    app.cycle.startRandomMode();
    i = 0;
  }
  if (app.soundButton.guidanceOn()) pleaseSay(entry(bottomIdeas_, i), entry(bottomIdeasM_, i));
  // The last bottom idea has no line: its clip plays over the caption already shown.
  if (i < static_cast<int>(narration::kBottomIdeaLines.size())) showText(narration::kBottomIdeaLines[i]);
}

void Narrator::chakraTopIdea() {
  const int i = app.platform.random.range(1, 5);
  if (app.soundButton.guidanceOn()) pleaseSay(entry(topIdeas_, i), entry(topIdeasM_, i));
  showText(narration::kTopIdeaLines[i]);
}

void Narrator::returnToSequence() {
  if (app.soundButton.guidanceOn()) pleaseSay(entry(topIdeas_, 0), entry(topIdeasM_, 0));
  showText(narration::kTopIdeaLines[0]);
}

// ---------------------------------------------------------------------------------------------
// Exercises and poses
// ---------------------------------------------------------------------------------------------

void Narrator::explainExercise(int exNum) {
  if (app.soundButton.guidanceOn()) pleaseSay(entry(routineInstr_, 10 - exNum), entry(routineInstrM_, 10 - exNum));
  const std::string_view line = narration::exerciseLine(exNum);
  if (!line.empty()) showText(line);
}

void Narrator::explainExerciseDuringRoutine() {
  // The neutral posture announces itself; the routine's exercise then cuts it off and replaces it.
  app.postureChoice.neutralPosture();
  explainExercise(app.narrationCues.routineExercise());
}

void Narrator::sayPose(int poseNum) {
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
  const int posture = app.postureChoice.posture();
  std::string_view line;
  int i = 0;
  if (posture == ActivityCodes::taiChi) {
    if (poseNum == 0) {
      line = "Move the chi up, back, down, and front right.";
      i = 9;
    } else if (poseNum == 1) {
      line = "Move the chi up, back, down, and front left.";
      i = 10;
    }
  } else if (posture == ActivityCodes::yoga && poseNum >= 1 && poseNum <= 9) {
    const Pose& p = kYoga[poseNum - 1];
    // The camera turns to show the pose before its line appears.
    if (p.camera == 1) app.camera.rotateNowFrontOrBack();
    if (p.camera == 2) app.camera.rotateNowLeftOrRight();
    line = p.line;
    i = p.clip;
  }
  showText(line);
  stopSound();
  pleaseSay(entry(pose_, i), entry(poseM_, i));
  poseSaid = true;
  numTimesPoseSaid += 1;
  if ((posture == ActivityCodes::taiChi && numTimesPoseSaid > maxTaiChiPosesSaid) ||
      (posture == ActivityCodes::yoga && numTimesPoseSaid > maxYogaPosesSaid))
    stillSayingPoseNames = false;
}

void Narrator::routineIntro() {
  if (app.soundButton.guidanceOn()) pleaseSay(entry(routineInstr_, 10), entry(routineInstrM_, 10));
  showText(narration::kRoutineIntroLine);
  app.postureChoice.neutralPosture();
}

void Narrator::sayInstructions() {
  stopSound();
  pleaseSay(instr_, instr_);
}

}  // namespace cr
