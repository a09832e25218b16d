// Playback, the caption, the ambient sound and the lines of the cycle.
#include <set>

#include "chakra/CentreCycle.h"
#include "figures/FigureChoice.h"
#include "figures/PostureChoice.h"
#include "narration/SoundButton.h"
#include "narration/Narrator.h"
#include "narration/NarrationCatalogue.h"
#include "narration/NarrationFixture.h"
#include "routines/RoutineRunner.h"

namespace cr::test {
namespace {

using ExplainPlayback = NarrationTest;

// One voice flag serves all the lines and flips with each clip. The third call therefore gets the
// female voice again although it is a question and not a centre. The shadow behind the caption
// must carry the same text.
TEST_F(ExplainPlayback, FirstClipsAlternateVoicesWhateverAsksAndCaptionFollowsTheVoice) {
  ex().sayCenter(4);
  EXPECT_EQ(lastSpoken(), "centerHeart");
  EXPECT_EQ(caption(), "Try returning to the center of your heart.");
  ex().sayCenter(4);
  EXPECT_EQ(lastSpoken(), "centerHeartM");
  EXPECT_EQ(caption(), "Return to the center of your heart. Feel your feelings.");
  EXPECT_EQ(ex().textShadow_.text(), caption());
  ex().askAware(2);
  EXPECT_EQ(lastSpoken(), "awareLeftOrRightF");
  EXPECT_EQ(caption(), "Is your energy more on the Left or Right?");
}

TEST_F(ExplainPlayback, EachClipCutsOffTheOneBefore) {
  ex().saySway();
  ex().sayMove();
  // The second clip stops the voice player before it starts: only one narration clip sounds.
  const auto lines = t.platform().trace.lines();
  // The stops are counted by searching the trace's text, so renaming the event or the source there
  // changes the count.
  int stops = 0;
  for (const auto& l : lines)
    if (l.find("\"ev\":\"stop\"") != std::string::npos && l.find("myNoteSource") != std::string::npos)
      ++stops;
  // Two and not one: the first clip also stops the player, although nothing was sounding yet.
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(spoken(), (std::vector<std::string>{"toRelaxSwayF", "moveDeliberate"}));
  EXPECT_EQ(caption(), "");  // the move invitation has no line
}

// Entry 3 is centre 4's female clip. The voice flips even with nothing to play, so the alternation
// does not depend on which recordings are present.
TEST_F(ExplainPlayback, MissingClipPlaysNothingButStillSwitchesTheVoice) {
  ex().centerF_[3] = nullptr;
  ex().sayCenter(4);
  EXPECT_TRUE(spoken().empty());
  EXPECT_FALSE(ex().useFemaleVoiceThisTime);
}

TEST_F(ExplainPlayback, FigureChoiceOfTwoFiguresMakesTheNextClipMale) {
  Dropdown figures = t->figureChoice.dropdown_;
  if (!figures) GTEST_SKIP() << "this build has no figure choice";
  // The female voice must be due here, or the male clip below would prove nothing about the figure
  // choice. The female recording would carry an F at the end of its name.
  ASSERT_TRUE(ex().useFemaleVoiceThisTime);
  figures.setValue(2);  // a woman and a man side by side
  ex().sayFollow(0);
  EXPECT_EQ(lastSpoken(), "followUp");
}

// Tests the two reasons for a blank caption one at a time, with a visible line in between to show
// that hiding the button lifts the first. The shadow has to go blank as well, or it would remain
// alone.
TEST_F(ExplainPlayback, CaptionBlankWhileDirectionButtonsShowOrSleepTimerRuns) {
  Node up = t.platform().scene.find("BtnUp");
  ASSERT_TRUE(up.valid());
  up.setActive(true);
  ex().showText("the Heart");
  EXPECT_EQ(caption(), "");
  up.setActive(false);
  ex().showText("the Heart");
  EXPECT_EQ(caption(), "the Heart");
  t->routines.doingTimer = true;
  ex().showText("the Belly");
  EXPECT_EQ(caption(), "");
  EXPECT_EQ(ex().textShadow_.text(), "");
}

TEST_F(ExplainPlayback, TourFadesAmbientOverTheLastFourSecondsOfAStep) {
  // Under four seconds the level is 0.1 * timeLeft / 4: 2 seconds left give 0.05, and 0.01 seconds
  // give 0.00025. With 5 seconds left the full 0.1 still holds.
  CentreCycle& c = t->cycle;
  AudioSource env = ex().envSource_;
  c.doingTour = true;
  c.grandTour = false;
  c.timeLeft = 5;
  ex().update();
  EXPECT_FLOAT_EQ(env.volume(), 0.1f);
  c.timeLeft = 2;
  ex().update();
  EXPECT_FLOAT_EQ(env.volume(), 0.05f);
  c.timeLeft = 0.01f;
  ex().update();
  const float last = env.volume();
  EXPECT_LT(last, 0.001f);
  // A tour that ends there does not leave the room silent: the soundscape eases back to its own
  // level within two seconds...
  c.doingTour = false;
  c.timeLeft = 12;
  t.frames(1);
  // Above the faded level but below 0.01 after one frame: the sound must climb gradually and not
  // jump back to 0.1.
  EXPECT_GT(env.volume(), last);
  EXPECT_LT(env.volume(), 0.01f);
  t.run(2.0);
  EXPECT_FLOAT_EQ(env.volume(), 0.1f);
  EXPECT_TRUE(env.isPlaying());
  // ...and the next centre's sound starts at the player's own level.
  c.centerNum = 3;
  // playEnvSound reads the centre from the cycle, so centerNum is set first; centre 3 gives clip
  // jg03 and a scale of 3.
  ex().playEnvSound();
  EXPECT_FLOAT_EQ(env.volume(), 0.1f);
  EXPECT_TRUE(env.isPlaying());
  EXPECT_EQ(env.clip()->name, "jg03");
  EXPECT_FLOAT_EQ(env.data()->scale, 3.0f);
}

// One second left would bring an ordinary tour down to 0.025, so an unchanged 0.1 shows that the
// grand tour bypasses the fade.
TEST_F(ExplainPlayback, GrandTourKeepsTheAmbientLevel) {
  t->cycle.doingTour = true;
  t->cycle.grandTour = true;
  t->cycle.timeLeft = 1;
  ex().envSource_.setVolume(0.1f);
  ex().update();
  EXPECT_FLOAT_EQ(ex().envSource_.volume(), 0.1f);
}

// Voice, soundscape and laugh have a source each. stopSound halts the voice source and leaves the
// other two, while switching the sound off also ends the laugh.
TEST_F(ExplainPlayback, StopSoundCutsTheVoiceOnlyAndTheSoundButtonStopsTheMusic) {
  t->cycle.centerNum = 2;
  ex().playEnvSound();
  ex().sayCenter(2);
  ex().playLaugh();
  ex().stopSound();
  EXPECT_FALSE(ex().noteSource_.isPlaying());
  EXPECT_TRUE(ex().envSource_.isPlaying()) << "the centre's soundscape plays on under a user's change";
  EXPECT_TRUE(ex().laughSource_.isPlaying());
  t->soundButton.show();  // one of the options
  ASSERT_TRUE(t.press("BtnSound"));
  EXPECT_FALSE(t->soundButton.soundOn);
  EXPECT_FALSE(ex().laughSource_.isPlaying());
  ASSERT_TRUE(t.press("BtnSound"));
  EXPECT_TRUE(t->soundButton.soundOn);
  // Switching the sound on again does not resume a laugh that was cut.
  EXPECT_FALSE(ex().laughSource_.isPlaying());
}

// ---- centres and awareness ----

using AwarenessNarration = NarrationTest;

TEST_F(AwarenessNarration, QuestionsCoverAllFiveAndRememberTheLastAsked) {
  std::set<int> asked;
  for (int i = 0; i < 200; ++i) {
    // The voice is read before the question is asked, because playing the clip flips it; read
    // afterwards it would name the wrong caption and clip.
    const bool female = ex().isUsingFemaleVoice();
    ex().chooseQuestion();
    asked.insert(ex().questNum);
    EXPECT_EQ(caption(), narration::kQuestionLines[ex().questNum].forVoice(female));
    const std::string clip = std::string(narration::kQuestionClips[ex().questNum]);
    EXPECT_EQ(lastSpoken(), female ? clip + "F" : clip);
  }
  EXPECT_EQ(asked, (std::set<int>{0, 1, 2, 3, 4}));
}

// Captions can differ between the voices for the same direction, here number 8. Outside mode 1 the
// clip still plays and the voice still flips, but the caption stays, which is why the third call
// is female again.
TEST_F(AwarenessNarration, FollowSelfInBothVoicesAndOnlyClipOutsideFollowMode) {
  t->cycle.chakraMode = 1;
  ex().sayFollow(8);
  EXPECT_EQ(caption(), "Follow your energy within Yourself.");
  EXPECT_EQ(lastSpoken(), "followSelfF");
  ex().sayFollow(8);
  EXPECT_EQ(caption(), "What is this like for you?");
  EXPECT_EQ(lastSpoken(), "followSelf");

  t->cycle.chakraMode = 2;  // a direction button pressed while moving
  ex().showText("To relax, sway gently.");
  ex().sayFollow(3);
  EXPECT_EQ(caption(), "To relax, sway gently.");
  EXPECT_EQ(lastSpoken(), "followBackF");
}

TEST_F(AwarenessNarration, BodyPlacesMatchExactFloats) {
  CentreCycle& c = t->cycle;
  c.deltaChakra = 1;
  // Body places are found by comparing floats exactly, so the value must be the very float of the
  // table. 4.5 lies between places and matches none; it is not rounded to a neighbour.
  c.chakraNum = 4.2f;
  ex().chakraText();
  EXPECT_EQ(caption(), "the Elbows");
  EXPECT_EQ(lastSpoken(), "c4p2");
  ex().chakraText();
  EXPECT_EQ(lastSpoken(), "c4p2M");

  // Not a body place: the ground's clip, and the caption stays.
  c.chakraNum = 4.5f;
  ex().chakraText();
  EXPECT_EQ(lastSpoken(), "c-1");
  EXPECT_EQ(caption(), "the Elbows");

  // Holding still: the line only.
  c.deltaChakra = 0;
  c.chakraNum = 8;
  ex().chakraText();
  EXPECT_EQ(caption(), "Above the Head");
  // Three clips played earlier in this test, so this relies on the fixture reporting just what
  // came after the last look.
  EXPECT_TRUE(spoken().empty());
}

// The numbers start at 1 because index 0 is kept out of the random draw; bottom0 appears below
// only once justDroppedDown is set. The M names come from the alternating voice, not from the
// draw.
TEST_F(AwarenessNarration, IdeasPickOnlyTheirAllowedIndices) {
  std::set<std::string> top, bottom;
  for (int i = 0; i < 300; ++i) {
    ex().chakraTopIdea();
    top.insert(lastSpoken());
  }
  for (int i = 0; i < 300; ++i) {
    ex().chakraBottomIdea();
    bottom.insert(lastSpoken());
  }
  EXPECT_EQ(top, (std::set<std::string>{"top1", "top2", "top3", "top4", "top1M", "top2M", "top3M", "top4M"}));
  EXPECT_EQ(bottom, (std::set<std::string>{"bottom1", "bottom2", "bottom3", "bottom4", "bottom5", "bottom1M",
                                           "bottom2M", "bottom3M", "bottom4M", "bottom5M"}));

  t->cycle.justDroppedDown = true;
  ex().chakraBottomIdea();
  // The first seven characters leave out the voice suffix, so bottom0 and bottom0M both pass.
  EXPECT_EQ(lastSpoken().substr(0, 7), "bottom0");
  EXPECT_EQ(caption(), "Let's Feel Things In Random Order.");
  EXPECT_TRUE(t->cycle.randomMode);
}

TEST_F(AwarenessNarration, LastBottomIdeaKeepsTheCaption) {
  // Draw until the fifth idea comes up; it has a clip but no line.
  for (int i = 0; i < 200; ++i) {
    // Set again before each draw, since the other ideas replace the caption with their own line.
    ex().showText("kept");
    ex().chakraBottomIdea();
    // Matches the start of the name, so either voice's recording of the fifth idea ends the
    // search.
    if (lastSpoken().rfind("bottom5", 0) == 0) {
      EXPECT_EQ(caption(), "kept");
      return;
    }
  }
  FAIL() << "bottom idea 5 never drawn";
}

TEST_F(AwarenessNarration, SilentIdeasShowTheirLineAndKeepTheVoice) {
  t->soundButton.soundOn = false;
  ex().chakraTopIdea();
  EXPECT_TRUE(spoken().empty());
  EXPECT_FALSE(caption().empty());
  ex().returnToSequence();
  EXPECT_EQ(caption(), "Let's Feel Things in Order Again.");
  EXPECT_TRUE(spoken().empty());
  // The sound is still off here, yet the centre's clip plays: sayCenter does not consult the
  // switch, while the ideas do. The female clip shows that the silent lines did not use up a turn.
  ex().sayCenter(1);
  EXPECT_EQ(lastSpoken(), "centerTailbone");  // still the female voice that was due
}

// What chakraTextIfAppropriate says, by routine, chakra number and posture.
struct TextCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  bool flow, routine;
  int cycleCount;
  // In the cases below -3 stands for no centre, -2 calls for a bottom idea and 9 for a top idea; 3
  // and 5 are body places.
  float chakraNum;
  int posture;
  bool stillSayingPoseNames;
  const char* caption;  // expected caption ("" when nothing is said)
  // Kept apart from the caption because a clip can play without a line and a line can show without
  // a clip.
  bool speaks;
};

class ChakraTextIfAppropriate : public NarrationTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ChakraTextIfAppropriate, SaysWhatFits) {
  const TextCase& k = GetParam();
  t->routines.doingFlow = k.flow;
  t->routines.doingRoutine = k.routine;
  t->routines.routineExercise = 0;
  t->cycle.chakraCycleCount = k.cycleCount;
  t->cycle.chakraNum = k.chakraNum;
  // A non-zero step is needed for body places to speak; at 0 they would show their line silently.
  t->cycle.deltaChakra = 1;
  t->cycle.justDroppedDown = true;  // bottom idea 0, so the line is known
  t->postureChoice.value = k.posture;
  ex().stillSayingPoseNames = k.stillSayingPoseNames;
  ex().chakraTextIfAppropriate();
  const auto clips = spoken();
  EXPECT_EQ(caption(), k.caption);
  EXPECT_EQ(!clips.empty(), k.speaks);
}

// The flow is decided first: with flow and routine both set, -2 says nothing in a later cycle.
// Unfinished pose names hold back ideas for posture 2 but not for 4 or 9, and even for posture 2 a
// body place is still named.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChakraTextIfAppropriate,
    ::testing::Values(
        TextCase{"FlowFirstCycleAnnouncesExercise", true, false, 1, 3, 7, false,
                 "Continue with Upper Body Exercises.", true},
        TextCase{"FlowLaterCycleSaysNothing", true, false, 2, 3, 7, false, "", false},
        TextCase{"FlowNeverSaysIdeas", true, true, 3, -2, 7, false, "", false},
        TextCase{"GuidedRoutineAtNoneAnnouncesExercise", false, true, 0, -3, 7, false,
                 "Continue with Upper Body Exercises.", true},
        TextCase{"GuidedRoutineAtTopAnnouncesExercise", false, true, 0, 9, 7, false,
                 "Continue with Upper Body Exercises.", true},
        TextCase{"GuidedRoutineAtBodyPlaceNamesIt", false, true, 0, 3, 7, false, "the Belly", true},
        TextCase{"OutsideRoutineNoneSaysNothing", false, false, 0, -3, 7, false, "", false},
        TextCase{"BottomIdeaWhenPoseNamesDone", false, false, 0, -2, 2, false,
                 "Let's Feel Things In Random Order.", true},
        TextCase{"YogaPoseNamesHoldBottomIdea", false, false, 0, -2, 2, true, "", false},
        TextCase{"YogaPoseNamesHoldTopIdea", false, false, 0, 9, 2, true, "", false},
        TextCase{"YogaPoseNamesStillNameBodyPlaces", false, false, 0, 5, 2, true, "the Throat", true},
        TextCase{"QiGongLetsIdeasThrough", false, false, 0, -2, 4, true, "Let's Feel Things In Random Order.",
                 true},
        TextCase{"PrayLetsIdeasThrough", false, false, 0, -2, 9, true, "Let's Feel Things In Random Order.",
                 true}),
    [](const ::testing::TestParamInfo<TextCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cr::test
