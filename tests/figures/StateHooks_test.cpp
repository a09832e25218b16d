// The hooks of the figures' animation states, run in a small animator of their own, and the props
// and toggle that go with them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "figures/SittingBox.h"
#include "figures/FigureChoiceButton.h"
#include "figures/FigureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "figures/StepCodeToggle.h"
#include "figures/StateHooks.h"
#include "scene/FigureGraph.h"
#include "support/TestApp.h"

namespace cr {
namespace {

// The figures' parameters with their defaults, and no states.
struct Params {
  // The full graph is built only to copy its parameters and is then dropped. Hooks therefore meet
  // the real defaults, such as sCIdx at -1, while no transition can change a value between two
  // calls. Capture must be on before a hook runs, or lines() has nothing to count.
  Params() {
    Animator graph;
    buildFigureGraph(graph);
    for (const AnimatorParam& p : graph.params()) a.addParam(p.name, p.type, p.value);
    platform.trace.setCapture(true);
  }
  // This matches part of a line, so a text must be long enough to tell one step from another.
  int lines(const std::string& text) const {
    int n = 0;
    for (const auto& l : platform.trace.lines()) n += l.find(text) != std::string::npos;
    return n;
  }
  Platform platform;
  Animator a;
};

TEST(StateHooks, MudraSequenceGivesEightGesturesEndsAtTheEighthAndStartsAgain) {
  Params p;
  GestureNeutralHook hook(p.platform);
  ASSERT_EQ(p.a.getInteger("sCIdx"), -1);
  std::vector<int> codes;
  for (int entry = 1; entry <= 9; ++entry) {
    // The eighth pass clears qCode to 0, so it is set again before each entry; otherwise the ninth
    // pass would start from 0 and its check for 8 would mean nothing.
    p.a.setInteger("qCode", 8);
    hook.onEnter(p.a);
    codes.push_back(p.a.getInteger("sCode"));
    EXPECT_EQ(p.a.getInteger("qCode"), entry == 8 ? 0 : 8) << entry;
    EXPECT_EQ(p.a.getFloat("holdTimeLeft"), 2);
    hook.onExit(p.a);
  }
  // The code is the index plus one: index 0 gives 1 and index 7 gives 8. The ninth pass starts
  // over at 1, which is why the line for index 0 is expected twice and the one for index 7 once.
  EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
  EXPECT_EQ(p.lines("mudra sCIdx=0 sCode=1 holdTimeLeft=2"), 2);
  EXPECT_EQ(p.lines("mudra sCIdx=7 sCode=8 holdTimeLeft=2"), 1);

  // An index that arrives past the end without the last step having reset it writes nothing.
  p.a.setInteger("sCIdx", 7);
  // 42 and 0.5 are values the sequence does not write, so finding them afterwards shows that this
  // pass left both alone. The index still moves on from 7 to 8.
  p.a.setInteger("sCode", 42);
  p.a.setFloat("holdTimeLeft", 0.5f);
  hook.onEnter(p.a);
  hook.onExit(p.a);
  EXPECT_EQ(p.a.getInteger("sCode"), 42);
  EXPECT_EQ(p.a.getFloat("holdTimeLeft"), 0.5f);
  EXPECT_EQ(p.a.getInteger("sCIdx"), 8);
  EXPECT_EQ(p.lines("mudra sCIdx=8"), 0);
}

TEST(StateHooks, TimedHoldsRunOutOnTheThirdFrameOfPointThreeSecondsAndKeepActing) {
  struct Case {
    const char* hook;
    float hold;
    std::string_view param;  // what the action writes
    float action;
  };
  // With frames of 0.3 a hold of 0.7 leaves 0.4, 0.1 and then -0.2, and one of 0.8 leaves 0.5, 0.2
  // and -0.1. Both pass zero on the third frame, when the action is due.
  for (const Case& c : {Case{"qgPickUpBall", 0.7f, "sCode", 1000}, Case{"qgStandUp", 0.7f, "sit", 0},
                        Case{"qgPutBallDown", 0.8f, "sit", 1}}) {
    Params p;
    p.a.addState("Hold");
    // The hook is made from its name and attached to state 0, the one just added, so update()
    // drives it as it would in a running animator.
    p.a.addHook(0, c.hook, makeFigureHook(c.hook, p.platform));
    p.a.setBool("sit", c.action == 0);  // the opposite of what the action writes
    std::vector<float> left;
    for (int frame = 1; frame <= 3; ++frame) {
      // Checked before each update, this catches an action that comes a frame early.
      ASSERT_NE(p.a.getFloat(c.param), c.action) << c.hook << " acted before frame " << frame;
      p.a.update(0.3f);
      left.push_back(p.a.getFloat("holdTimeLeft"));
    }
    EXPECT_NEAR(left[0], c.hold - 0.3f, 1e-5) << c.hook;  // counted on the state's first frame already
    EXPECT_LT(left[2], 0) << c.hook;
    EXPECT_GT(left[1], 0) << c.hook;
    EXPECT_EQ(p.a.getFloat(c.param), c.action) << c.hook;
    p.a.setFloat(c.param, 5);  // written again on every later frame of the state
    p.a.update(0.3f);
    EXPECT_EQ(p.a.getFloat(c.param), c.action) << c.hook;
  }
  Params p;
  QiGongPickUpBallHook pick;
  pick.onEnter(p.a);
  EXPECT_EQ(p.a.getInteger("qCode"), 2);
}

TEST(StateHooks, ThreeStepCycleRepeatsAndANextStepRaisesItUntilTheNextEntry) {
  Params p;
  StepCycleNeutralHook neutral;
  StepCycleNextHook next;
  std::vector<int> codes;
  for (int i = 0; i < 4; ++i) {
    neutral.onEnter(p.a);
    codes.push_back(p.a.getInteger("sreCode"));
    next.onExit(p.a);
    // Leaving through the next step adds one to whatever the entry wrote, so the last code 2
    // briefly becomes 3 before the following entry writes 0.
    EXPECT_EQ(p.a.getInteger("sreCode"), codes.back() + 1);
  }
  EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(p.a.getFloat("holdTimeLeft"), 0.5f);
  StepCycleReorgHook reorg;
  // The flag is already true by default, so the exit below has something to clear.
  ASSERT_TRUE(p.a.getBool("reorg"));
  reorg.onExit(p.a);
  EXPECT_FALSE(p.a.getBool("reorg"));
}

TEST(StateHooks, SecondSequenceStaysAtItsLastStepUntilItIsSetUpAgain) {
  Params p;
  YogaSetupHook setup;
  YogaNeutralHook step;
  setup.onEnter(p.a);
  EXPECT_EQ(p.a.getInteger("qCode"), 3);
  EXPECT_EQ(p.a.getInteger("sCode"), -2);
  std::vector<int> codes;
  for (int i = 0; i < 8; ++i) {
    step.onEnter(p.a);
    codes.push_back(p.a.getInteger("sCode"));
    step.onExit(p.a);
  }
  // The steps count down from 5 to 1, then give 6, and the passes after that repeat 6 instead of
  // starting over. Only another setup brings back 5.
  EXPECT_EQ(codes, (std::vector<int>{5, 4, 3, 2, 1, 6, 6, 6}));
  EXPECT_EQ(p.a.getInteger("sCIdx"), 7);
  setup.onEnter(p.a);
  step.onEnter(p.a);
  EXPECT_EQ(p.a.getInteger("sCode"), 5);
}

TEST(StateHooks, QiGongHoldsDriveTheNeutralState) {
  Params p;
  QiGongHoldGameHook game(p.platform);
  // There is no state to run here; the call only sets the frame time, so that onUpdate takes 0.25
  // off the hold of 1 and leaves 0.75.
  p.a.update(0.25f);  // the frame time the hooks count with
  game.onEnter(p.a);
  EXPECT_FALSE(p.a.getBool("neutralState"));
  EXPECT_EQ(p.a.getFloat("userHold"), 1);
  game.onUpdate(p.a);
  EXPECT_EQ(p.a.getFloat("userHold"), 0.75f);
  // A code other than 0 is put in first so that the reset on exit can be seen.
  p.a.setInteger("sCode", 9);
  game.onExit(p.a);
  EXPECT_TRUE(p.a.getBool("neutralState"));
  EXPECT_EQ(p.a.getInteger("sCode"), 0);
  EXPECT_EQ(p.lines("enter qgHoldGame"), 1);
  QiGongSitBackDownHook sitBack;
  sitBack.onEnter(p.a);
  EXPECT_EQ(p.a.getInteger("qCode"), 10);
  // The index goes back to -1, the value the gesture sequence starts from.
  EXPECT_EQ(p.a.getInteger("sCIdx"), -1);
  EXPECT_EQ(p.a.getFloat("holdTimeLeft"), 2);
}

TEST(Props, SeatNeedsAFigureShownSeatbDoesNotAndTheBoxFollowsSitting) {
  test::TestApp t;
  App& app = t.app();
  // Choosing both figures any earlier would be undone when the first posture is applied.
  t.frames(4);                             // past the first posture, which chooses figure A alone
  app.figureChoice.dropdown().setValue(2);  // both figures
  app.mainFigure.animator()->setBool("sit", true);
  t.frames(2);
  const Vector3 hipsA = app.mainFigure.hipsPosition(), hipsB = app.partnerFigure.hipsPosition();
  const Node seat = app.platform.scene.find("Seat"), seatb = app.platform.scene.find("Seatb");
  EXPECT_NEAR(seat.position().x, hipsA.x, 1e-4);
  EXPECT_NEAR(seat.position().y, hipsA.y - 0.91f, 0.02f);
  EXPECT_NEAR(seatb.position().x, hipsB.x, 1e-4);
  EXPECT_TRUE(app.sittingBox.drawable().visible());

  app.figureButton.setFigureShown(false);
  t.frames(1);
  // A seat that is not needed is parked far away at x = 10000 rather than hidden. Hiding figure A
  // parks only its own seat; the other stays under figure B's hips.
  EXPECT_EQ(seat.position().x, 10000);
  EXPECT_NEAR(seatb.position().x, app.partnerFigure.hipsPosition().x, 1e-4);

  // Only the main figure's parameter is cleared, yet Seatb and the box go as well, so both follow
  // that one animator.
  app.mainFigure.animator()->setBool("sit", false);
  t.frames(1);
  EXPECT_EQ(seatb.position().x, 10000);
  EXPECT_FALSE(app.sittingBox.drawable().visible());
}

TEST(StepCodeToggle, ChangeQCodeTwiceComesBack) {
  test::TestApp t;
  StepCodeToggle& s = t->stepCodeToggle;
  s.setReorganising(true);
  s.changeQCode();
  // The switch goes between 0 and 2, and changing it also ends the reorganising state.
  EXPECT_EQ(s.code(), 2);
  EXPECT_FALSE(s.reorganising());
  s.changeQCode();
  EXPECT_EQ(s.code(), 0);
  EXPECT_EQ(s.figure().name(), "default_0");
}

}  // namespace
}  // namespace cr
