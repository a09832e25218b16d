// Exercise and pose announcements, the pose count and the spoken instructions.
#include "camera/ViewingFaceButton.h"
#include "figures/ActivityCodes.h"
#include "figures/PostureChoice.h"
#include "narration/SoundButton.h"
#include "narration/Narrator.h"
#include "narration/NarrationFixture.h"

namespace cr::test {
namespace {

using ExerciseNarration = NarrationTest;

struct ExerciseCase {
  int exNum;
  const char* clip;     // female clip
  const char* caption;  // nullptr: the caption is left as it was
};

TEST_F(ExerciseNarration, ExplainExerciseByTable) {
  const ExerciseCase kCases[] = {
      {7, "ex2", "Continue with Standing."},
      {1, "ex8", nullptr},
      {10, "ex-1", "You Completed the Routine!"},
      {0, "ex9", "Continue with Upper Body Exercises."},
      {-1, "exIntro", nullptr},
  };
  for (const ExerciseCase& k : kCases) {
    SCOPED_TRACE(k.exNum);
    ex().useFemaleVoiceThisTime = true;
    ex().showText("before");
    ex().explainExercise(k.exNum);
    EXPECT_EQ(lastSpoken(), k.clip);
    EXPECT_EQ(caption(), k.caption ? k.caption : "before");
  }
  ex().explainExercise(7);
  EXPECT_EQ(lastSpoken(), "ex2M");
}

TEST_F(ExerciseNarration, SoundOffShowsTheLineOnly) {
  t->soundButton.soundOn = false;
  ex().explainExercise(3);
  EXPECT_EQ(caption(), "Continue with Tai Chi.");
  EXPECT_TRUE(spoken().empty());
  EXPECT_TRUE(ex().useFemaleVoiceThisTime);
}

TEST_F(ExerciseNarration, TaiChiPoseNamingEndsWithTheEleventhPose) {
  t->postureChoice.value = ActivityCodes::taiChi;
  ex().stillSayingPoseNames = true;
  ex().numTimesPoseSaid = 0;
  ex().sayPose(0);
  EXPECT_EQ(caption(), "Move the chi up, back, down, and front right.");
  EXPECT_EQ(lastSpoken(), "poseTaiChi1R");
  EXPECT_TRUE(ex().poseSaid);
  for (int i = 2; i <= 10; ++i) ex().sayPose(i % 2);
  EXPECT_EQ(ex().numTimesPoseSaid, 10);
  EXPECT_TRUE(ex().stillSayingPoseNames);
  ex().sayPose(1);
  EXPECT_FALSE(ex().stillSayingPoseNames);
  ex().sayPose(1);  // later poses are still announced
  EXPECT_EQ(ex().numTimesPoseSaid, 12);
  EXPECT_EQ(lastSpoken().substr(0, 12), "poseTaiChi1L");
}

TEST_F(ExerciseNarration, YogaPoseTurnsTheCameraBeforeItsLine) {
  t->postureChoice.value = ActivityCodes::yoga;
  const int faceBefore = t->viewingFace.face;
  ex().sayPose(1);  // the rig already faces front: no turn
  EXPECT_EQ(t->viewingFace.face, faceBefore);
  EXPECT_EQ(caption(), "Tree Pose Left.");
  ex().sayPose(3);
  EXPECT_EQ(t->viewingFace.face, 1);  // a side view for the warrior
  EXPECT_EQ(caption(), "Warrior Pose Left.");
  EXPECT_EQ(lastSpoken(), "poseWarriorLeftM");
}

TEST_F(ExerciseNarration, PoseOutsideYogaAndTaiChiClearsTheCaption) {
  t->postureChoice.value = ActivityCodes::sit;
  ex().showText("before");
  ex().sayPose(3);
  EXPECT_EQ(caption(), "");
  EXPECT_EQ(lastSpoken(), "poseTreeL");
}

TEST_F(ExerciseNarration, RoutineIntroAndInstructions) {
  ex().routineIntro();
  // Its line and clip come first; the neutral posture that follows may announce itself over them.
  EXPECT_FALSE(t.events("text", "The grounding routine has many exercises.").empty());
  EXPECT_EQ(spoken().front(), "ex9");
  ex().sayInstructions();  // one recording for both voices; the voice still switches
  EXPECT_EQ(lastSpoken(), "instr");
  EXPECT_TRUE(ex().useFemaleVoiceThisTime);
}

}  // namespace
}  // namespace cr::test
