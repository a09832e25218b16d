// The narration: the clip catalogue, playback in two alternating voices, the caption, the ambient
// sound of the centre, the lines of the cycle, body places, ideas, exercises and poses, and the
// introduction with its panel walk. One record for the whole program; other components call these
// operations and read its state through the accessors.
//
// Every line that depends on the voice is chosen before pleaseSay switches the voice, so the caption
// always matches the recording.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Callback.h"
#include "platform/Component.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

namespace cr {

class ActivityPanelButton;
class CentreCycle;
class DirectionButton;
class FigureChoiceButton;
class HeadsetConfig;
class InstructionsButton;
class IntroCover;
class MainFigureGlyph;
class NarrationCues;
class OrbitCamera;
class PanelNextButton;
class PartnerFigureGlyph;
class PostureChoice;
class RoomCube;
class SkyController;
class SoundButton;

class Narrator : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          headset(s.headset),
          roomCube(s.roomCube),
          sky(s.sky),
          postureChoice(s.postureChoice),
          activityButton(s.activityButton),
          figureButton(s.figureButton),
          mainGlyph(s.mainGlyph),
          partnerGlyph(s.partnerGlyph),
          directionUp(s.directionUp),
          cycle(s.cycle),
          camera(s.camera),
          soundButton(s.soundButton),
          instructionsButton(s.instructionsButton),
          panelNextButton(s.panelNextButton),
          introCover(s.introCover),
          narrationCues(s.narrationCues) {}
    HeadsetConfig& headset;
    RoomCube& roomCube;
    SkyController& sky;
    PostureChoice& postureChoice;
    ActivityPanelButton& activityButton;
    FigureChoiceButton& figureButton;
    MainFigureGlyph& mainGlyph;
    PartnerFigureGlyph& partnerGlyph;
    DirectionButton& directionUp;
    CentreCycle& cycle;
    OrbitCamera& camera;
    SoundButton& soundButton;
    InstructionsButton& instructionsButton;
    PanelNextButton& panelNextButton;
    IntroCover& introCover;
    NarrationCues& narrationCues;
  };

 protected:
  Uses app;

 public:
  explicit Narrator(const Uses& app) : Component(app, "Explain"), app(app) {}

  void start();
  // The phone time-out of the introduction, the ambient fade of a tour step (and the soundscape's
  // return after a tour), and the M key's mute.
  void update();

  // Fills every list and single clip of the catalogue from `clipByName`, in the tables' index
  // order; start() does it with the application's resources. A missing clip is an empty entry.
  void loadCatalogue(const Callback<AudioClip(const std::string&)>& clipByName);

  // ---- playback ----
  // Speaks one pair in the current voice on the voice player, cutting off the clip before it, then
  // switches the voice. An empty clip plays nothing; the voice still switches.
  void pleaseSay(const AudioClip& audioFile_, const AudioClip& audioFileM_);
  bool isUsingFemaleVoice() const { return useFemaleVoiceThisTime; }
  void nextVoiceType() { useFemaleVoiceThisTime = !useFemaleVoiceThisTime; }
  // Shows a line on the caption and its shadow; blank while the direction buttons are on screen or
  // the sleep timer runs.
  void showText(std::string_view thisText);
  // Stops the voice and intro players; the soundscape and the music player play on.
  void stopSound();
  void textColor();
  void playEnvSound();  // the ambient clip of Chakra.centerNum
  void playMusic() {}
  void stopMusic();
  void playLaugh();

  // ---- centres and awareness ----
  void sayCenter(int centerIx);  // centre number 1..7
  void chooseQuestion();
  void askAware(int axisNum);       // 0..4
  void sayFollow(int direction_);  // awareness direction 0..9; the caption only in follow mode
  void sayMove();
  void saySway();
  void chakraTextIfAppropriate();
  void chakraText();
  void sayChakra(float whichChakra, bool male);  // `male` is not used: the voices alternate
  void chakraBottomIdea();
  void chakraTopIdea();
  void returnToSequence();

  // ---- exercises and poses ----
  void explainExercise(int exNum);  // -1..10: an Act code, or 10 for the end of a routine
  void explainExerciseDuringRoutine();
  void sayPose(int poseNum);
  void routineIntro();
  void sayInstructions();
  void exerciseMantra() {}
  void sayMantra(int) {}

  // ---- introduction ----
  void startIntro();
  void stopIntro();
  void hideIntro();     // the description panel opens over the introduction
  void showIntro();     // undoes hideIntro
  void showOrDoNext();  // one step of the panel walk

  // ---- what the others set ----
  // The introduction, with its panel walk, shows (the cycle holds its timer meanwhile).
  void setIntroShowing(bool showing) { sayingIntro = showing; }
  // Whether the end of the introduction is followed by the panel walk.
  void setPanelWalkAfterIntro(bool walk) { showPanels = walk; }
  void setFemaleVoiceNext(bool female) { useFemaleVoiceThisTime = female; }
  // A new posture: its poses are named again (the ideas stay silent meanwhile) and none is said yet.
  void startPoseNaming() {
    stillSayingPoseNames = true;
    poseSaid = false;
  }
  void setSayingPoseNames(bool saying) { stillSayingPoseNames = saying; }
  void restartPoseCount() { numTimesPoseSaid = 0; }
  // The activity panel's introduction, in the current voice.
  void sayActivityIntro() { pleaseSay(introAct_, introActM_); }
  // The singing bowl on the music player at `scale`; nothing when the catalogue has none.
  void ringBell(float scale) const {
    if (bell_) laughSource_.playOneShot(bell_, scale);
  }

  // ---- what the others read ----
  bool introShowing() const { return sayingIntro; }
  bool panelWalkAfterIntro() const { return showPanels; }
  int panelStep() const { return panelNum; }  // 0 before, 1 left panel, 2 right panel, 3 done
  int lastQuestion() const { return questNum; }
  bool poseAnnounced() const { return poseSaid; }  // since the last change of posture
  int posesSaid() const { return numTimesPoseSaid; }
  bool sayingPoseNames() const { return stillSayingPoseNames; }
  Text caption() const { return text_; }
  Text captionShadow() const { return textShadow_; }
  Node title() const { return txtTitle; }
  // The introduction's centre and tour buttons are on screen.
  bool introButtonsShown() const { return btnC1_.activeSelf(); }
  AudioSource voicePlayer() const { return noteSource_; }
  AudioSource musicPlayer() const { return laughSource_; }
  AudioSource ambientPlayer() const { return envSource_; }
  AudioSource introPlayer() const { return introSource_; }
  // The catalogue as loaded: every list in declared order, then the lists by what they hold.
  std::vector<const std::vector<AudioClip>*> clipLists() const {
    return {&questions_, &center_,      &follow_,      &move_,         &questionsF_,
            &centerF_,   &followF_,     &moveF_,       &envSound_,     &chakras_,
            &chakrasM_,  &topIdeas_,    &topIdeasM_,   &bottomIdeas_,  &bottomIdeasM_,
            &pose_,      &poseM_,       &routineInstr_, &routineInstrM_};
  }
  const std::vector<AudioClip>& centreClips(bool male) const { return male ? center_ : centerF_; }
  const std::vector<AudioClip>& questionClips(bool male) const { return male ? questions_ : questionsF_; }
  const std::vector<AudioClip>& routineClips(bool male) const { return male ? routineInstrM_ : routineInstr_; }
  const std::vector<AudioClip>& ambientClips() const { return envSound_; }
  const AudioClip& bell() const { return bell_; }
  const AudioClip& instructions() const { return instr_; }
  const AudioClip& activityIntro(bool male) const { return male ? introActM_ : introAct_; }

 private:
  // ---- state, in declared order ----
  bool useFemaleVoiceThisTime = true;  // voice of the next clip
  Text text_;                         // the caption, on "Text"
  Text textShadow_;                   // "TextShadow": the same line, as its shadow
  std::vector<AudioClip> questions_;  // 5, male voice
  std::vector<AudioClip> center_;     // 7, male voice
  std::vector<AudioClip> follow_;     // 10, male voice
  std::vector<AudioClip> move_;       // 2, male voice
  std::vector<AudioClip> questionsF_;
  std::vector<AudioClip> centerF_;
  std::vector<AudioClip> followF_;
  std::vector<AudioClip> moveF_;
  std::vector<AudioClip> envSound_;  // 7, by centre number - 1
  std::vector<float> envSoundVol_{3, 3, 3, 3, 3, 3, 3};
  std::vector<AudioClip> chakras_;  // 13 body places, female voice
  std::vector<AudioClip> chakrasM_;
  std::vector<AudioClip> topIdeas_;  // 7
  std::vector<AudioClip> topIdeasM_;
  std::vector<AudioClip> bottomIdeas_;  // 6
  std::vector<AudioClip> bottomIdeasM_;
  std::vector<AudioClip> pose_;  // 24
  std::vector<AudioClip> poseM_;
  std::vector<AudioClip> routineInstr_;  // 12, index 10 - exercise number
  std::vector<AudioClip> routineInstrM_;
  AudioClip bell_;           // "bowl1"
  AudioClip instr_;          // "instr": the spoken instructions, one recording for both voices
  AudioClip introAct_;       // "introActF"
  AudioClip introActM_;      // "introAct"
  AudioSource noteSource_;   // the voice player
  AudioSource laughSource_;  // the music player
  AudioSource envSource_;    // the ambient player
  AudioSource introSource_;  // the intro player; only stopped here
  float volume_ = 1.5f;      // volume scale of male clips
  float myfVolume = 1.5f;     // volume scale of female clips

  int questNum = 0;  // the last awareness question asked, 0..4

  bool poseSaid = false;  // a pose was announced since the last change of posture
  int numTimesPoseSaid = 0;
  int maxTaiChiPosesSaid = 10;  // the announcement that takes the count above it ends the naming
  int maxYogaPosesSaid = 37;
  bool stillSayingPoseNames = false;  // while true (and posture below 4) the ideas stay silent

  bool sayingIntro = false;  // the introduction, with its panel walk, is showing
  Node imgBgIntro;
  Node txtTitle;
  Node btnIntroDescr_;
  Node btnCTour_, btnCTourL_;
  Node btnC1_, btnC2_, btnC3_, btnC4_, btnC5_, btnC6_, btnC7_;
  int panelNum = 0;        // panel walk: 0 before, 1 left panel, 2 right panel, 3 done
  bool showPanels = true;  // the end of the introduction is followed by the panel walk
  float timeInIntro = 0;   // seconds (phones only)

  void setIntroButtonsActive(bool on);  // the two tour buttons and the seven chakra buttons
  void endIntroWithoutPanels();
  bool ideasPass() const;

  Node btnUpObject_;         // the direction buttons are on screen while it is active
  float ambientVolume_ = 1;  // the ambient player's own volume, as the scene set it
};

}  // namespace cr
