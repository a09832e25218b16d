// The figure drivers over the figures' rigs: binding by child index, blinking, where the centres
// lie, and the body switching.
#include <gtest/gtest.h>

#include "figures/ActivityCodes.h"
#include "figures/FigureChoiceButton.h"
#include "figures/FigureChoice.h"
#include "figures/PostureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "support/TestApp.h"

namespace cr {
namespace {

TEST(FigureDriver, BindsEveryPartOfBothFiguresByChildIndex) {
  test::TestApp t;
  for (FigureDriver* f : std::initializer_list<FigureDriver*>{&t->mainFigure, &t->partnerFigure}) {
    ASSERT_NE(f->anim, nullptr);
    EXPECT_EQ(f->hipsRoot_.name(), "Hips");
    EXPECT_EQ(f->chakra_.name(), "ChakraMarker");
    EXPECT_EQ(f->lLeg_.name(), "LeftUpLeg");
    EXPECT_EQ(f->rLeg_.name(), "RightUpLeg");
    EXPECT_EQ(f->spine1_.name(), "Spine1");
    EXPECT_EQ(f->spine2_.name(), "Spine2");
    EXPECT_EQ(f->head_.name(), "Head");
    EXPECT_EQ(f->meshHair_.name(), "Hair");
    EXPECT_EQ(f->rEye_.name(), "RightEye");
    EXPECT_EQ(f->lKnee_.name(), "LeftLeg");
    EXPECT_EQ(f->rFBall_.name(), "RightToeBase");
    EXPECT_EQ(f->meshMale_.name(), "MaleBody");
    EXPECT_EQ(f->meshPantsMale_.name(), "MalePants");
    EXPECT_EQ(f->meshShoes_.name(), "Shoes");
    EXPECT_EQ(f->mesh_.name(), "FemaleBody");
    EXPECT_EQ(f->meshScalp_.name(), "Scalp");
    EXPECT_TRUE(f->lEyeRender && f->meshRenderShirt && f->chakraRender);
  }
  // The rest pose is a standing 1.8-unit figure: hips near 0.95, the crown centre near 2.0.
  t->mainFigure.update();
  EXPECT_NEAR(t->mainFigure.hipsPos_.y, 0.95f, 0.01f);
  EXPECT_NEAR(t->mainFigure.chakraPos_(7, 0).y, 2.0f, 0.06f);
  EXPECT_EQ(t->partnerFigure.object_.position().x, 10000);  // figure B starts parked
}

TEST(FigureDriver, BlinkKeepsTheEyesClosedFor49FramesAndARestartCountsFrom50) {
  test::TestApp t;
  MainFigureDriver& a = t->mainFigure;
  t->postureChoice.exercise = ActivityCodes::yoga;  // no blink starts by itself
  const Quaternion open = a.lEye_.rotation();
  auto closed = [&] {
    return a.lEyeRender.colour() == a.lidColor_ && a.rEyeRender.colour() == a.lidColor_;
  };

  a.doBlinkOn();  // frame n
  EXPECT_TRUE(closed());
  EXPECT_NEAR((a.lEye_.rotation() * Vector3{0, 1, 0}).y, -1, 1e-3);  // a half turn about x
  for (int i = 0; i < 48; ++i) a.update();
  EXPECT_TRUE(closed());
  a.update();  // frame n + 49
  EXPECT_FALSE(closed());
  EXPECT_EQ(a.lEyeRender.colour(), a.eyeColor_);
  EXPECT_EQ(a.lEye_.rotation(), open);

  a.doBlinkOn();
  for (int i = 0; i < 20; ++i) a.update();
  a.doBlinkOn();  // restarts at 50
  for (int i = 0; i < 48; ++i) a.update();
  EXPECT_TRUE(closed());
  a.update();
  EXPECT_FALSE(closed());
}

TEST(FigureDriver, NoBlinkStartsDuringYogaButOneRunningStillEnds) {
  test::TestApp t;
  MainFigureDriver& a = t->mainFigure;
  t->postureChoice.exercise = ActivityCodes::yoga;
  a.doBlinkOn();
  for (int i = 0; i < 3000; ++i) {
    a.update();
    if (i >= 48) {
      ASSERT_EQ(a.blinkOn, 0) << "frame " << i;
    }
  }
  t->postureChoice.exercise = ActivityCodes::stand;
  int blinks = 0;
  for (int i = 0; i < 5000; ++i) {
    a.update();
    blinks += a.blinkOn == 50;
  }
  EXPECT_GT(blinks, 0);  // about one in 500 frames
}

TEST(FigureDriver, CentrePositionsTakeTheFinalAdjustmentOfEachFigure) {
  test::TestApp t;
  t.frames(5);
  MainFigureDriver& a = t->mainFigure;
  PartnerFigureDriver& b = t->partnerFigure;

  // One figure chosen: x divided by 1.3, and again on an answer kept from before.
  ASSERT_EQ(t->figureChoice.dropdown_.value(), 0);
  const Vector3 knee = a.chakraPos_(0, 0);
  EXPECT_FLOAT_EQ(knee.x, a.rKneePos_.x / 1.3f);
  EXPECT_FLOAT_EQ(knee.y, a.rKneePos_.y);
  const Vector3 kept = a.chakraPos_(2.5f, 0);
  EXPECT_FLOAT_EQ(kept.x, knee.x / 1.3f);
  EXPECT_FLOAT_EQ(kept.z, knee.z);
  EXPECT_FLOAT_EQ(a.chakraPos_(0, 7).y, knee.y);  // a `left` that is neither 0 nor 1: the last answer

  // Both figures: the plain body positions.
  t->figureChoice.dropdown_.setValue(2);
  t.frames(2);
  const Vector3 heart = a.chakraPos_(4, 0);
  EXPECT_EQ(heart, (a.spine1Pos_ + Vector3{0, 0.12f, 0}));
  EXPECT_GT(heart.x, 0.3f);  // figure A moved to 0.4
  EXPECT_EQ(b.chakraPos_(5, 0), (b.headPos_ + Vector3{0, -0.05f, 0}));

  // No figure: figure B's positions stand at x = 0.
  t->figureButton.personOn = false;
  EXPECT_EQ(b.chakraPos_(4, 0).x, 0);
}

TEST(FigureDriver, HidingAFigureHidesEyesAndShoesAndShowingBringsThemBack) {
  test::TestApp t;
  MainFigureDriver& a = t->mainFigure;
  a.changeGenderRenderPersonOnOff(false);
  for (const Drawable& d :
       {a.meshRenderMale, a.meshRender, a.lEyeRender, a.rEyeRender, a.meshRenderShoes, a.meshRenderHair})
    EXPECT_FALSE(d.visible());
  a.genderMale = false;
  a.changeGenderRender();
  for (const Drawable& d : {a.meshRender, a.meshRenderShirt, a.meshRenderPants, a.meshRenderScalp,
                            a.meshRenderHair, a.lEyeRender, a.rEyeRender, a.meshRenderShoes})
    EXPECT_TRUE(d.visible());
  for (const Drawable& d : {a.meshRenderMale, a.meshRenderShirtMale, a.meshRenderPantsMale})
    EXPECT_FALSE(d.visible());
}

TEST(FigureDriver, BuiltInMarkerTakesThePlaceAndColourOfItsCentre) {
  test::TestApp t;
  MainFigureDriver& a = t->mainFigure;
  a.chakra = 7;
  a.showChakra();
  EXPECT_TRUE(a.chakraRender.visible());
  EXPECT_NEAR(a.chakra_.position().y, 2, 1e-5);
  EXPECT_EQ(a.chakraRender.colour(), (Colour{0.6f, 0, 1, 1}));
  a.chakra = -1;  // the feet: one unit below the hips, in the hips' frame
  a.showChakra();
  EXPECT_NEAR(a.chakra_.localPosition().y, -1, 1e-6);
  a.hideChakra();
  EXPECT_FALSE(a.chakraRender.visible());
  EXPECT_FALSE(a.chakraVisible);
}

}  // namespace
}  // namespace cr
