// The palette and the chakra colour rules of the room cube, the sky and the other room.
#include <gtest/gtest.h>

#include "chakra/CentreCycle.h"
#include "environment/SkyController.h"
#include "environment/RoomCube.h"
#include "environment/SecondRoomSurface.h"
#include "platform/Colors.h"
#include "support/TestApp.h"

namespace cr {
namespace {

TEST(Colors, DirectionColoursAndTheSingleLighterGrey) {
  EXPECT_EQ(Colors::ColorLeft, Colors::ColorRight);
  EXPECT_EQ(Colors::ColorBack, (Colour{0, 0, 0, 1}));
  EXPECT_EQ(Colors::ColorDown, (Colour{0.26f, 0.39f, 0.85f, 1}));
  const Colour lighter[] = {Colors::ColorUpLighter,     Colors::ColorDownLighter,    Colors::ColorLeftLighter,
                            Colors::ColorRightLighter,  Colors::ColorFrontLighter,   Colors::ColorBackLighter,
                            Colors::ColorCenterLighter, Colors::ColorScatterLighter, Colors::ColorSelfLighter,
                            Colors::ColorOthersLighter};
  for (Colour c : lighter) EXPECT_EQ(c, Colors::ColorGrey);
}

TEST(ColourRules, RulesFromTheChakraColour) {
  test::TestApp t;
  t->cycle.chakraColor = {1.0f, 0.12f, 0.12f, 0.5f};  // alpha below 1: the rules still give 1
  RoomCube& g = t->roomCube;
  EXPECT_EQ(g.modifyChakraColor2(), (Colour{0.5f, 0.06f, 0.06f, 1}));
  EXPECT_EQ(g.oppositeChakraColor(), (Colour{0.0f, 1.0f - 0.12f, 1.0f - 0.12f, 1}));
  EXPECT_EQ(g.green_, 1.0f - 0.12f);  // the scratch fields hold the last result
  EXPECT_EQ(g.modifyChakraColor(), (Colour{1.0f / 3.0f, 0.12f / 3.0f, 0.12f / 3.0f, 1}));
  EXPECT_EQ(g.oppositeChakraColorModified(), (Colour{0.0f, (1.0f - 0.12f) * 0.5f, (1.0f - 0.12f) * 0.5f, 1}));
  // (1 - c) / 3 divides by three; it does not multiply by a rounded third.
  EXPECT_EQ(t->sky.modifyChakraColor().g, (1.0f - 0.12f) / 3.0f);
  EXPECT_EQ(t->sky.oppositeChakraColor(), (Colour{0, 0.88f, 0.88f, 1}));
  EXPECT_EQ(t->secondRoom.modifyChakraColor().r, 1.0f / 3.0f);

  t->cycle.chakraColor = {1, 1, 1, 1};
  EXPECT_EQ(g.oppositeChakraColor(), (Colour{0, 0, 0, 1}));
  EXPECT_EQ(g.modifyChakraColor2(), (Colour{0.5f, 0.5f, 0.5f, 1}));

  g.defaultColors();
  EXPECT_EQ(g.colorGoalGround, Colors::ColorBrown);
  EXPECT_EQ(g.colorGoalRoom, Colors::ColorWhite);
  EXPECT_EQ(g.colorGoalRoomOther, Colors::ColorBlack);
}

}  // namespace
}  // namespace cr
