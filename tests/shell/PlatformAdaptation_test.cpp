// What differs between platforms: the rules picture and tilt input, the build configuration, the
// safe area, and on the television box the selection keeper and the scrolling list.
#include <memory>
#include <string>

#include "app/AppParts.h"
#include "components/AppConfig.h"
#include "components/HeadsetConfig.h"
#include "figures/ActivityPanelButton.h"
#include "figures/DirectionInput.h"
#include "narration/IntroDescription.h"
#include "narration/Narrator.h"
#include "shell/ControlsGuide.h"
#include "shell/SafeArea.h"
#include "shell/SelectionScroller.h"
#include "shell/ShellFixture.h"

namespace cr {
namespace {

// The test configuration with nothing but the platform changed. It has to be complete before the
// TestApp is constructed from it.
AppConfig on(PlatformId p) {
  AppConfig c = test::testConfig();
  c.platform = p;
  return c;
}

TEST(ControlsGuide, EachPlatformShowsItsPictureAndTiltInputIsOffEverywhere) {
  const struct {
    PlatformId platform;
    int kind;
    const char* picture;
  } kCases[] = {
      {PlatformId::Android, 0, "zuvo_rules_MOB"},
      {PlatformId::IPhone, 0, "zuvo_rules_MOB"},
      {PlatformId::TvOS, 1, "zuvo_rules_ATV"},
      {PlatformId::Linux, 3, "zuvo_rules_WIN"},
      {PlatformId::MacOS, 4, "zuvo_rules_OSX"},
      // Platforms outside the table keep kind 0: the Windows desktop player among them.
      {PlatformId::Windows, 0, "zuvo_rules_MOB"},
      {PlatformId::Other, 0, "zuvo_rules_MOB"},
  };
  // Each row gets an app of its own, so no picture or selection carries over from the platform
  // before.
  for (const auto& k : kCases) {
    SCOPED_TRACE(platformName(k.platform));
    test::TestApp t(on(k.platform));
    const ControlsGuide& r = t->controlsGuide;
    EXPECT_EQ(r.platformGroup(), k.kind);
    EXPECT_EQ(r.picturePath(), k.picture);
    EXPECT_FALSE(r.mobile());
    EXPECT_FALSE(t->directionInput.tiltInput());
    EXPECT_EQ(t.platform().scene.find("Rules").image().sprite(), r.picture());
    // With the generated pictures present, the picture is the 800 x 800 square.
    if (Sprite full = t.platform().resources.sprite(k.picture)) {
      ASSERT_TRUE(r.picture());
      EXPECT_EQ(r.picture()->width, 800);
      EXPECT_EQ(r.picture()->height, 800);
    }
  }
}

TEST(HeadsetConfig, ThePhoneAndDesktopBuildHasOneRoomPieceTheHeadsetBuildFourteen) {
  test::TestApp phone;
  EXPECT_EQ(phone->headset.roomPieceCount(), 1);
  EXPECT_FALSE(phone->headset.headMounted());
  AppConfig c = test::testConfig();
  c.hmd = true;
  test::TestApp hmd(c, /*start=*/false);  // set before any start-up reads it
  EXPECT_EQ(hmd->headset.roomPieceCount(), 14);
  EXPECT_TRUE(hmd->headset.headMounted());
}

class SafeAreaTest : public test::ShellTest {
 protected:
  // World height as it stands now, which moves with the canvas; the places kept by SafeArea do
  // not, so the two are compared only through differences.
  float y(const char* name) { return node(name).position().y; }
  float captionHeight() { return node("Text").rect().get().sizeDelta.y; }
};

TEST_F(SafeAreaTest, TheWholeScreenKeepsThePanelWholeAndHangsTheCaptionFromTheTop) {
  // The anchors are the safe area's edges as fractions of the screen: 0/1920 and 0/1080 at the
  // lower corner, 1920/1920 and 1080/1080 at the upper.
  const RectData panel = node("SafeArea").rect().get();
  EXPECT_EQ(panel.anchorMin, (Vector2{0, 0}));
  EXPECT_EQ(panel.anchorMax, (Vector2{1, 1}));
  // Where the four objects were put, their world heights read as screen pixels (the canvas
  // itself then rides with the camera).
  const SafeArea& a = t->safeArea;
  // The places are multiples of the caption's height, so the expected values follow the layout
  // instead of fixing a pixel size. Were h zero, the multiples would vanish and the checks would
  // show little.
  const float h = captionHeight();
  ASSERT_GT(h, 0.0f);
  EXPECT_FLOAT_EQ(a.textPlace().y, 1080 - 2.5f * h);
  EXPECT_FLOAT_EQ(a.textShadowPlace().y, 1080 - 2.5f * h - 1);
  EXPECT_FLOAT_EQ(a.routineButtonPlace().y, 1080 - 9.5f * h);
  EXPECT_FLOAT_EQ(a.quitButtonPlace().y, 0);
  // The difference cancels whatever the canvas has moved by: (1080 - 9.5h) - (1080 - 2.5h) = -7h.
  EXPECT_FLOAT_EQ(y("BtnRoutine") - y("Text"), -7 * h);
  // Five frames have passed in the fixture, yet there is one line: an unchanged area is not
  // applied again.
  EXPECT_EQ(t.events("log",
                     "New safe area applied to SafeArea: x=0, y=0, w=1920, h=1080 on full extents "
                     "w=1920, h=1080")
                .size(),
            1u);
}

TEST_F(SafeAreaTest, ANewSafeAreaIsAppliedOnTheNextFrame) {
  // A margin of one twentieth on every side of 1920 x 1080: 96/1920 and 54/1080 give 0.05, (96 +
  // 1728)/1920 and (54 + 972)/1080 give 0.95.
  t.platform().services.safeArea = {96, 54, 1728, 972};
  t.frames(1);
  const RectData panel = node("SafeArea").rect().get();
  EXPECT_FLOAT_EQ(panel.anchorMin.x, 0.05f);
  EXPECT_FLOAT_EQ(panel.anchorMin.y, 0.05f);
  EXPECT_FLOAT_EQ(panel.anchorMax.x, 0.95f);
  EXPECT_FLOAT_EQ(panel.anchorMax.y, 0.95f);
  EXPECT_EQ(t->safeArea.lastApplied(), (Rect{96, 54, 1728, 972}));
  EXPECT_FLOAT_EQ(t->safeArea.textPlace().y, (1080 - 0.05f) - 2.5f * captionHeight());
  EXPECT_FLOAT_EQ(t->safeArea.quitButtonPlace().y, 0.05f);
  EXPECT_FLOAT_EQ(y("BtnMacQuit"), 0.05f + (y("Text") - t->safeArea.textPlace().y));
}

class TvSelection : public test::ShellTest {
 protected:
  TvSelection() : ShellTest(on(PlatformId::TvOS)) {}
  // Selects the given node, lets one frame pass and returns the name of what is selected then: the
  // same node if it was kept, otherwise the fallback. An empty node clears the selection.
  std::string selectedAfterLosing(Node lost) {
    t.platform().scene.select(lost);
    t.frames(1);
    return t.platform().scene.selected().name();
  }
};

// The fallback depends on what is showing, so the test walks through the states in turn, losing
// the selection afresh in each.
TEST_F(TvSelection, ALostSelectionFallsBackToTheControlOfTheState) {
  Node gone = node("BtnYes");  // inactive from the start
  ASSERT_TRUE(t->narrator.introShowing());
  EXPECT_EQ(selectedAfterLosing(gone), "BtnQuickCalm");
  EXPECT_EQ(selectedAfterLosing({}), "BtnQuickCalm");  // nothing selected counts as lost

  t->introDescription.showPanel();
  EXPECT_EQ(selectedAfterLosing(gone), "BtnIntroDescrClose");
  // The description panel is still open at this point, so the answer also shows that the activity
  // panel takes precedence over it.
  t->activityButton.showPanel();
  EXPECT_EQ(selectedAfterLosing(gone), "BtnYoga");

  // Both panels are hidden before the introduction ends, which leaves the plain practice, where
  // the fallback is BtnRestart.
  t->activityButton.hidePanel();
  t->introDescription.hidePanel();
  endIntroduction();
  EXPECT_EQ(selectedAfterLosing(gone), "BtnRestart");
}

TEST_F(TvSelection, AControlAboveOrRightOfTheScreenCountsAsLostAndAVisibleOneStays) {
  endIntroduction();
  Node pause = node("BtnPause");
  ASSERT_TRUE(pause.activeSelf());
  Vector3 p = pause.position();
  EXPECT_EQ(selectedAfterLosing(pause), "BtnPause");
  // Only one coordinate is out of bounds at a time on the 1920 x 1080 screen: first the height,
  // 1500, then the x, 2500, with the saved p.y putting the height back.
  pause.setPosition({p.x, 1500, p.z});
  EXPECT_EQ(selectedAfterLosing(pause), "BtnRestart");
  pause.setPosition({2500, p.y, p.z});
  EXPECT_EQ(selectedAfterLosing(pause), "BtnRestart");
}

TEST(TvSelectionElsewhere, OtherPlatformsLeaveTheSelectionAlone) {
  test::TestApp t;
  // The same empty selection that the television box replaces within a frame must still be empty
  // here after one.
  t.platform().scene.select({});
  t.frames(1);
  EXPECT_FALSE(t.platform().scene.selected().valid());
}

// A list of `n` buttons under a scroll view, with its scroller, as the remote sees it.
struct ScrollList {
  // The app must be declared before the list in a test: locals are destroyed in reverse order, so
  // the app then outlives the scroller made from its parts.
  ScrollList(test::TestApp& t, int n) {
    Scene& s = t.platform().scene;
    list = s.create("TestList", s.find("Canvas"));
    s.addScrollView(list);
    Node content = s.create("Content", list);
    for (int i = 0; i < n; ++i)
      s.addButton(items.emplace_back(s.create("Item" + std::to_string(i), content)));
    // The name must be the one the list was created under. This scroller is made by hand, so the
    // test calls start() and update() itself, start() only once the buttons are in place.
    scroller = std::make_unique<SelectionScroller>(SelectionScroller::Uses(t.app().parts()), "TestList");
    scroller->start();
  }
  // Selects an item by its index, which must lie from 0 to n - 1 as it is not checked, and steps
  // the scroller once without running a frame, so the position returned comes from that single
  // update.
  float after(test::TestApp& t, int selected) {
    t.platform().scene.select(items[selected]);
    scroller->update();
    return list.scrollView().verticalNormalizedPosition();
  }
  Node list;
  std::vector<Node> items;
  // Held by pointer because it can only be made in the constructor's body, after the list exists.
  std::unique_ptr<SelectionScroller> scroller;
};

TEST(SelectionScroller, TheListScrollsToTheSelectedControlOnTheTelevisionBox) {
  test::TestApp t(on(PlatformId::TvOS));
  ScrollList five(t, 5);
  EXPECT_EQ(five.scroller->count(), 5);
  // The position runs from 1 at the top to 0 at the bottom, so it matches 1 - index / (count - 1):
  // 1 - 2/4 = 0.5 here, then 1 for index 0 and 0 for index 4.
  EXPECT_FLOAT_EQ(five.after(t, 2), 0.5f);  // the third of five: the middle
  EXPECT_FLOAT_EQ(five.after(t, 0), 1.0f);
  EXPECT_FLOAT_EQ(five.after(t, 4), 0.0f);
  EXPECT_EQ(five.scroller->selected(), 4);
}

// With one item, count - 1 is 0 and the fraction used for longer lists has no value, so the top is
// expected instead.
TEST(SelectionScroller, AListOfOneStaysAtTheTopAndOtherPlatformsDoNotScroll) {
  test::TestApp tv(on(PlatformId::TvOS));
  ScrollList one(tv, 1);
  // Starting from 0.3, which is neither end, proves that the scroller itself set the 1.
  one.list.scrollView().setVerticalNormalizedPosition(0.3f);
  EXPECT_FLOAT_EQ(one.after(tv, 0), 1.0f);

  test::TestApp desk;
  ScrollList five(desk, 5);
  // On the television box the third of five would move this to 0.5; staying at 0.3 shows that
  // nothing was written.
  five.list.scrollView().setVerticalNormalizedPosition(0.3f);
  EXPECT_FLOAT_EQ(five.after(desk, 2), 0.3f);
}

}  // namespace
}  // namespace cr
