// The direction input: the scene's first-frames block, the mirror, the direction codes and their
// sampling from the axes and from tilt, the hand-over and the number format.
#include <gtest/gtest.h>

#include "chakra/CentreCycle.h"
#include "figures/MainFigureDriver.h"
#include "figures/DirectionInput.h"
#include "support/TestApp.h"

namespace cr {
namespace {

TEST(DirectionInput, FirstFramesBlockRunsOnceInTheThirdFrameAndTheMirrorFromThen) {
  test::TestApp t;
  DirectionInput& v = t->directionInput;
  // The 4 is there to be mirrored: it must stay unseen for two frames and then show up in
  // thisSCode.
  t->mainFigure.anim->setInteger("sCode", 4);
  t.frames(2);
  EXPECT_TRUE(v.firstUpdate);
  // Both mirrored codes keep their starting zeros until the third frame, although the animator
  // already holds 4.
  EXPECT_EQ(v.thisQCode, 0);
  EXPECT_EQ(v.thisSCode, 0);
  EXPECT_TRUE(t.events("log", "\"line\":\"DdownPosture.value=").empty());
  t.frames(1);
  EXPECT_FALSE(v.firstUpdate);
  EXPECT_EQ(t.events("log", "\"line\":\"DdownPosture.value=1").size(), 1u);  // the introduction posture
  EXPECT_EQ(v.thisQCode, 8);
  EXPECT_EQ(v.thisSCode, 4);
  EXPECT_EQ(t->cycle.timeLeft, 0);  // the introduction opens on the cycle's next frame
  t.frames(30);
  // Thirty more frames add no further posture line, so the introduction is not applied again.
  EXPECT_EQ(t.events("log", "\"line\":\"DdownPosture.value=").size(), 1u);
  t->mainFigure.anim->setInteger("qCode", 11);
  t.frames(1);
  EXPECT_EQ(v.thisQCode, 11);
}

TEST(DirectionInput, CodeTableGivesComponentsSizeLabelPhraseAndColour) {
  struct Case {
    int code;
    Vector3 xyz;
    float r;
    const char* label;  // "-": kept from before
    const char* phrase;
    bool colourKept;
    Colour colour;
  };
  constexpr Colour grey{0.5f, 0.5f, 0.5f, 1};
  // Where the digits of a code are used, each less one gives x, z and y in that order: 31 reads as
  // 031, so x is -1, z is 2 and y is 0. Code 444 is an exception, with a zero vector and the size
  // 4 instead.
  const Case kCases[] = {
      {111, {0, 0, 0}, 1, "Me", "It Doesn't Bother Me", false, grey},
      {444, {0, 0, 0}, 4, "World", "It Doesn't Bother Me", false, grey},
      {-1, {-1, -1, -1}, 1, "-", "-", true, {}},
      {120, {0, -1, 1}, 1, "-", "-", true, {}},  // a vertical gesture code with no row
      {31, {-1, 0, 2}, 1, "You", "I'm in Your Space", false, {0.8f, 0.8f, 0, 1}},
      {11, {-1, 0, 0}, 1, "Side", "I'm Going Left", false, grey},
      {200, {1, -1, -1}, 1, "Water", "I Know What I'm Doing", false, {0, 0.8f, 0.8f, 1}},
      {555, {4, 4, 4}, 1, "Space", "It Doesn't Bother Me", true, {}},
  };
  test::TestApp t;
  DirectionInput& v = t->directionInput;
  for (const Case& c : kCases) {
    // Marker values go in before each code, so a row that should leave the label, phrase or colour
    // alone can be told from one that writes it.
    v.eS = v.wS = "before";
    const Colour before{0.1f, 0.2f, 0.3f, 1};
    v.vecColor = before;
    v.sCode = c.code;
    v.getKarvoXYZ();
    EXPECT_EQ((Vector3{v.x, v.y, v.z}), c.xyz) << c.code;
    EXPECT_EQ(v.r, c.r) << c.code;
    EXPECT_EQ(v.eS, std::string(c.label) == "-" ? "before" : c.label) << c.code;
    EXPECT_EQ(v.wS, std::string(c.phrase) == "-" ? "before" : c.phrase) << c.code;
    EXPECT_EQ(v.vecColor, c.colourKept ? before : c.colour) << c.code;
  }
}

TEST(DirectionInput, RandomPicksTakeTheirListEntryAndEntrySevenMeansNone) {
  test::TestApp t;
  DirectionInput& v = t->directionInput;
  bool sawNone = false;
  // The loop stops at the first draw of entry 7; the limit of 2000 only keeps it from running
  // forever if that entry never comes.
  for (int i = 0; i < 2000 && !sawNone; ++i) {
    v.getRandomSCode();
    ASSERT_GE(v.sCodeIx, 1);
    ASSERT_LE(v.sCodeIx, 21);
    ASSERT_EQ(v.sCode, v.thisSCode);
    if (v.sCodeIx == 5) {
      EXPECT_EQ(v.sCode, 11);
    }
    if (v.sCodeIx == 21) {
      EXPECT_EQ(v.sCode, 666);
    }
    if (v.sCodeIx == 7) {
      sawNone = true;
      EXPECT_EQ(v.sCode, -1);
    }
  }
  EXPECT_TRUE(sawNone);
}

TEST(DirectionInput, OppositeCodes) {
  // The opposite mirrors a digit around 1, so 0 and 2 change places: 011 becomes 211 and 100
  // becomes 120. Codes without a listed opposite, such as 131 and the neutral 111, give 0.
  const std::pair<int, int> kCases[] = {{11, 211}, {211, 11}, {100, 120}, {120, 100}, {131, 0}, {111, 0}};
  for (auto [code, opposite] : kCases) EXPECT_EQ(DirectionInput::getOppositeUserSCode(code), opposite) << code;
}

// Fills a sample window with the same acceleration, then evaluates.
int sampleTilt(test::TestApp& t, Vector3 accel) {
  DirectionInput& v = t->directionInput;
  v.isAccelInput = true;
  t->platform.input.setAcceleration(accel);
  // The window needs numSamples calls to fill, and only the call after that evaluates it. Because
  // the acceleration stays the same, each sum is the reading times the number of samples.
  for (int i = 0; i < v.numSamples; ++i) v.getThisUserSCode();
  EXPECT_EQ(v.thisUserSCode, 111);  // nothing evaluated while the window fills
  v.getThisUserSCode();
  return v.thisUserSCode;
}

TEST(DirectionInput, TiltGivesTheCodeOfTheSummedWindow) {
  test::TestApp t;
  EXPECT_EQ(sampleTilt(t, {0.3f, 0, 0.04f}), 211);  // sx 1.5, sz 0.2
  // The first evaluation left 211 behind, while sampleTilt expects the neutral 111 for as long as
  // the window is filling again.
  t->directionInput.thisUserSCode = 111;
  EXPECT_EQ(sampleTilt(t, {0, 0, -0.6f}), 120);  // sx 0, sz -3
}

TEST(DirectionInput, AxesCountASmallLeftAtOnceButOnlyAFullRight) {
  test::TestApp t;
  DirectionInput& v = t->directionInput;
  Input& in = t->platform.input;
  // The window is filled with the axes at rest, so that the first gesture is judged straight away.
  for (int i = 0; i < v.numSamples; ++i) v.getThisUserSCode();
  auto gesture = [&](float horizontal) {
    v.thisUserSCode = 111;
    in.setAxis(Axis::Horizontal, horizontal);
    v.getThisUserSCode();
    const int held = v.thisUserSCode;
    // Letting the axis return to 0 is what ends the gesture; the code read before this must still
    // be neutral.
    in.setAxis(Axis::Horizontal, 0);
    v.getThisUserSCode();
    EXPECT_EQ(held, 111);  // nothing until the gesture ends
    return v.thisUserSCode;
  };
  EXPECT_EQ(gesture(-0.1f), 11);
  // A recognised gesture starts a new window, which has to be filled before the next one. The 0.9
  // gesture is not recognised, so 1.0 can follow it without refilling.
  for (int i = 0; i < v.numSamples; ++i) v.getThisUserSCode();
  EXPECT_EQ(gesture(0.9f), 111);  // neutral: no gesture, the window stays open
  EXPECT_EQ(gesture(1.0f), 211);
}

TEST(DirectionInput, APendingCodeIsHandedOverOnce) {
  test::TestApp t;
  DirectionInput& v = t->directionInput;
  Animator* a = t->mainFigure.anim;
  // Outside the neutral state a pending code is passed on once and then replaced by -1, which a
  // second call does not write. In the neutral state the -1 itself reaches the animator, as the
  // last check shows.
  a->setBool("neutralState", false);
  v.thisUserSCode = 211;
  v.gotThisUserSCode();
  EXPECT_EQ(a->getInteger("sCode"), 211);
  EXPECT_EQ(v.thisUserSCode, -1);
  EXPECT_EQ(t.events("log", "thisUserSCode=211").size(), 1u);
  a->setInteger("sCode", 5);
  v.gotThisUserSCode();
  EXPECT_EQ(a->getInteger("sCode"), 5);
  a->setBool("neutralState", true);
  v.gotThisUserSCode();
  EXPECT_EQ(a->getInteger("sCode"), -1);
}

TEST(DirectionInput, ChakraStepButtonMovesTheCycleOrStopsTheWalk) {
  test::TestApp t;
  DirectionInput& v = t->directionInput;
  v.thisUserSCode = 111;
  // The mirrored code is set by hand because no frame runs here to copy it from the animator.
  v.thisQCode = 11;  // walking: a step down stops the walk
  v.btnZ = -1;
  t->cycle.deltaChakra = 1;
  v.gotThisUserSCode();
  EXPECT_EQ(t->mainFigure.anim->getInteger("qCode"), 10);
  // While walking, the step is spent on changing 11 to 10, so neither the waiting chakra move nor
  // the button value may be left for the cycle.
  EXPECT_EQ(t->cycle.deltaChakra, 0);
  EXPECT_EQ(v.btnZ, 0);
  v.thisQCode = 8;  // seated: up, at most +1
  t->cycle.deltaChakra = 1;
  v.btnZ = 1;
  v.gotThisUserSCode();
  // One step was already waiting, and a second press upwards does not add up to 2.
  EXPECT_EQ(t->cycle.deltaChakra, 1);
  EXPECT_EQ(t->cycle.delayTime, t->cycle.delayTimePress);
}

TEST(DirectionInput, NumberFormat) {
  // The first column holds a blank or a minus, followed by at least four digits; longer numbers
  // are not cut. Halves round away from zero, so 2.5 gives 3, and the sign is taken before
  // rounding, so -0.4 keeps its minus.
  const std::pair<float, const char*> kCases[] = {{7, " 0007"},    {-7, "-0007"},        {0, " 0000"},
                                                  {2.5f, " 0003"}, {12345.4f, " 12345"}, {-0.4f, "-0000"}};
  for (auto [x, text] : kCases) EXPECT_EQ(DirectionInput::numfmt(x), text) << x;
}

}  // namespace
}  // namespace cr
