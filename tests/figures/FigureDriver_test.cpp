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
    ASSERT_NE(f->animator(), nullptr);
    const FigureDriver::Bones bones = f->bones();
    const FigureDriver::BodyParts<Node> meshes = f->meshNodes();
    EXPECT_EQ(bones.hips.name(), "Hips");
    EXPECT_EQ(f->marker().name(), "ChakraMarker");
    EXPECT_EQ(bones.leftLeg.name(), "LeftUpLeg");
    EXPECT_EQ(bones.rightLeg.name(), "RightUpLeg");
    EXPECT_EQ(bones.spine1.name(), "Spine1");
    EXPECT_EQ(bones.spine2.name(), "Spine2");
    EXPECT_EQ(bones.head.name(), "Head");
    EXPECT_EQ(meshes.hair.name(), "Hair");
    EXPECT_EQ(bones.rightEye.name(), "RightEye");
    EXPECT_EQ(bones.leftKnee.name(), "LeftLeg");
    EXPECT_EQ(bones.rightToe.name(), "RightToeBase");
    EXPECT_EQ(meshes.male.name(), "MaleBody");
    EXPECT_EQ(meshes.pantsMale.name(), "MalePants");
    EXPECT_EQ(meshes.shoes.name(), "Shoes");
    EXPECT_EQ(meshes.female.name(), "FemaleBody");
    EXPECT_EQ(meshes.scalp.name(), "Scalp");
    EXPECT_TRUE(f->leftEyeDrawable() && f->meshes().shirt && f->markerDrawable());
  }
  // The rest pose is a standing 1.8-unit figure: hips near 0.95, the crown centre near 2.0.
  t->mainFigure.update();
  EXPECT_NEAR(t->mainFigure.hipsPosition().y, 0.95f, 0.01f);
  EXPECT_NEAR(t->mainFigure.chakraPos_(7, 0).y, 2.0f, 0.06f);
  EXPECT_EQ(t->partnerFigure.gameObject().position().x, 10000);  // figure B starts parked
}

TEST(FigureDriver, BlinkKeepsTheEyesClosedFor49FramesAndARestartCountsFrom50) {
  test::TestApp t;
  MainFigureDriver& a = t->mainFigure;
  t->postureChoice.setActivity(ActivityCodes::yoga);  // no blink starts by itself
  const Quaternion open = a.leftEye().rotation();
  auto closed = [&] {
    return a.leftEyeDrawable().colour() == a.lidColour() && a.rightEyeDrawable().colour() == a.lidColour();
  };

  a.doBlinkOn();  // frame n
  EXPECT_TRUE(closed());
  EXPECT_NEAR((a.leftEye().rotation() * Vector3{0, 1, 0}).y, -1, 1e-3);  // a half turn about x
  for (int i = 0; i < 48; ++i) a.update();
  EXPECT_TRUE(closed());
  a.update();  // frame n + 49
  EXPECT_FALSE(closed());
  EXPECT_EQ(a.leftEyeDrawable().colour(), a.eyeColour());
  EXPECT_EQ(a.leftEye().rotation(), open);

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
  t->postureChoice.setActivity(ActivityCodes::yoga);
  a.doBlinkOn();
  for (int i = 0; i < 3000; ++i) {
    a.update();
    if (i >= 48) {
      ASSERT_EQ(a.blinkFrames(), 0) << "frame " << i;
    }
  }
  t->postureChoice.setActivity(ActivityCodes::stand);
  int blinks = 0;
  for (int i = 0; i < 5000; ++i) {
    a.update();
    blinks += a.blinkFrames() == 50;
  }
  EXPECT_GT(blinks, 0);  // about one in 500 frames
}

TEST(FigureDriver, CentrePositionsTakeTheFinalAdjustmentOfEachFigure) {
  test::TestApp t;
  t.frames(5);
  MainFigureDriver& a = t->mainFigure;
  PartnerFigureDriver& b = t->partnerFigure;

  // One figure chosen: x divided by 1.3, and again on an answer kept from before.
  ASSERT_EQ(t->figureChoice.dropdown().value(), 0);
  const Vector3 knee = a.chakraPos_(0, 0);
  EXPECT_FLOAT_EQ(knee.x, a.rightKneePosition().x / 1.3f);
  EXPECT_FLOAT_EQ(knee.y, a.rightKneePosition().y);
  const Vector3 kept = a.chakraPos_(2.5f, 0);
  EXPECT_FLOAT_EQ(kept.x, knee.x / 1.3f);
  EXPECT_FLOAT_EQ(kept.z, knee.z);
  EXPECT_FLOAT_EQ(a.chakraPos_(0, 7).y, knee.y);  // a `left` that is neither 0 nor 1: the last answer

  // Both figures: the plain body positions.
  t->figureChoice.dropdown().setValue(2);
  t.frames(2);
  const Vector3 heart = a.chakraPos_(4, 0);
  EXPECT_EQ(heart, (a.spine1Position() + Vector3{0, 0.12f, 0}));
  EXPECT_GT(heart.x, 0.3f);  // figure A moved to 0.4
  EXPECT_EQ(b.chakraPos_(5, 0), (b.headPosition() + Vector3{0, -0.05f, 0}));

  // No figure: figure B's positions stand at x = 0.
  t->figureButton.setFigureShown(false);
  EXPECT_EQ(b.chakraPos_(4, 0).x, 0);
}

TEST(FigureDriver, HidingAFigureHidesEyesAndShoesAndShowingBringsThemBack) {
  test::TestApp t;
  MainFigureDriver& a = t->mainFigure;
  a.changeGenderRenderPersonOnOff(false);
  for (const Drawable& d :
       {a.meshes().male, a.meshes().female, a.leftEyeDrawable(), a.rightEyeDrawable(), a.meshes().shoes, a.meshes().hair})
    EXPECT_FALSE(d.visible());
  a.setMale(false);
  a.changeGenderRender();
  for (const Drawable& d : {a.meshes().female, a.meshes().shirt, a.meshes().pants, a.meshes().scalp,
                            a.meshes().hair, a.leftEyeDrawable(), a.rightEyeDrawable(), a.meshes().shoes})
    EXPECT_TRUE(d.visible());
  for (const Drawable& d : {a.meshes().male, a.meshes().shirtMale, a.meshes().pantsMale})
    EXPECT_FALSE(d.visible());
}

TEST(FigureDriver, BuiltInMarkerTakesThePlaceAndColourOfItsCentre) {
  test::TestApp t;
  MainFigureDriver& a = t->mainFigure;
  a.setMarkerCentre(7);
  a.showChakra();
  EXPECT_TRUE(a.markerDrawable().visible());
  EXPECT_NEAR(a.marker().position().y, 2, 1e-5);
  EXPECT_EQ(a.markerDrawable().colour(), (Colour{0.6f, 0, 1, 1}));
  a.setMarkerCentre(-1);  // the feet: one unit below the hips, in the hips' frame
  a.showChakra();
  EXPECT_NEAR(a.marker().localPosition().y, -1, 1e-6);
  a.hideChakra();
  EXPECT_FALSE(a.markerDrawable().visible());
  EXPECT_FALSE(a.markerVisible());
}

}  // namespace
}  // namespace cr
