// The introduction, its panel walk, the description panel, the phone time-out and the help button.
#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"
#include "narration/HelpButton.h"
#include "narration/IntroCover.h"
#include "narration/IntroDescription.h"
#include "narration/NarrationFixture.h"
#include "narration/Narrator.h"

namespace cr::test {
namespace {

// An App with the introduction showing, however the start-up reached it.
class IntroTest : public NarrationTest {
 protected:
  explicit IntroTest(const AppConfig& config = testConfig()) : NarrationTest(config) {
    t.frames(5);
    if (!ex().introShowing()) ex().startIntro();
    // Past the start page, which covers the introduction's controls.
    t.press("BtnStart");
  }
  bool active(const char* name) { return t.platform().scene.find(name).activeInHierarchy(); }
  int periodEnds() { return static_cast<int>(t.events("log", "Chakra Update()").size()); }
};

TEST_F(IntroTest, StartShowsTheTitleScreenAndHoldsTheCycle) {
  EXPECT_TRUE(active("imgBgIntro"));
  EXPECT_TRUE(active("txtTitle"));
  EXPECT_TRUE(active("btnIntroDescr"));
  EXPECT_TRUE(active("BtnInstructions"));
  for (const char* b : {"btnC1", "btnC4", "btnC7", "btnCTour", "btnCTourL"}) EXPECT_TRUE(active(b)) << b;
  EXPECT_FALSE(active("BtnNext"));
  EXPECT_TRUE(ex().voicePlayer().valid());
  EXPECT_TRUE(t->introCover.image().enabled());
  EXPECT_EQ(t.platform().scene.find("ImgHide").localScale().x, 10000.0f);
  const int before = periodEnds();
  const float timeLeft = t->cycle.secondsLeft();
  t.run(30);
  EXPECT_EQ(periodEnds(), before);
  EXPECT_EQ(t->cycle.secondsLeft(), timeLeft);
}

TEST_F(IntroTest, CloseNamesTheCentreThenWalksThePanelsAndResumesAfterSixSeconds) {
  ASSERT_TRUE(t.press("BtnIntroClose"));
  EXPECT_FALSE(active("txtTitle"));
  EXPECT_FALSE(active("btnC3"));
  EXPECT_FALSE(active("BtnInstructions"));
  EXPECT_TRUE(active("imgBgIntro"));
  EXPECT_FALSE(t.events("log", "stopIntro() reached").empty());
  // The centre line is spoken; its caption is cleared at once by the first panel step.
  const std::string centre = lastSpoken();
  EXPECT_EQ(centre.rfind("center", 0), 0u) << centre;
  EXPECT_TRUE(ex().voicePlayer().isPlaying());
  bool lineShown = false;
  for (const auto& l : t.events("text", "\"node\":\"Text\"")) {
    const std::string v = field(l, "value");
    lineShown = lineShown || v.rfind("Return to", 0) == 0 || v.rfind("Try returning", 0) == 0;
  }
  EXPECT_TRUE(lineShown);
  EXPECT_EQ(caption(), "");
  EXPECT_TRUE(ex().introShowing());
  EXPECT_EQ(ex().panelStep(), 1);
  EXPECT_TRUE(active("BtnNext"));
  EXPECT_EQ(t.platform().scene.selected(), t.platform().scene.find("BtnNext"));

  const int before = periodEnds();
  t.run(20);  // the walk waits for the user
  EXPECT_EQ(periodEnds(), before);
  ASSERT_TRUE(t.press("BtnNext"));
  EXPECT_EQ(ex().panelStep(), 2);
  EXPECT_TRUE(ex().introShowing());
  const int leftBefore = t->cycle.periodsLeftInMode();
  ASSERT_TRUE(t.press("BtnNext"));
  EXPECT_FALSE(ex().introShowing());
  EXPECT_FALSE(active("BtnNext"));
  EXPECT_FALSE(active("imgBgIntro"));
  EXPECT_FALSE(t->introCover.image().enabled());
  EXPECT_EQ(t->cycle.periodsLeftInMode(), leftBefore - 1);
  EXPECT_FLOAT_EQ(t->cycle.secondsLeft(), 6);
  t.run(5.9);
  EXPECT_EQ(periodEnds(), before);
  t.run(0.2);
  EXPECT_EQ(periodEnds(), before + 1);
}

TEST_F(IntroTest, EndingWithoutPanelsResumesAtOnceWithATwelveSecondPeriod) {
  ex().setPanelWalkAfterIntro(false);  // as a tour or a restart ends it
  ex().stopIntro();
  EXPECT_FALSE(ex().introShowing());
  EXPECT_TRUE(ex().panelWalkAfterIntro());
  EXPECT_FALSE(active("imgBgIntro"));
  EXPECT_FALSE(active("BtnNext"));
  EXPECT_FLOAT_EQ(t->cycle.secondsLeft(), 12);
  EXPECT_EQ(ex().panelStep(), 0);
}

TEST_F(IntroTest, DescriptionPanelOpensOverTheIntroductionAndCloses) {
  ASSERT_TRUE(t.press("btnIntroDescr"));
  EXPECT_TRUE(t->introDescription.panelShown());
  EXPECT_TRUE(active("txtIntroDescr"));
  EXPECT_TRUE(active("imgBgAct"));
  EXPECT_FALSE(active("btnC1"));
  EXPECT_FALSE(active("BtnInstructions"));
  EXPECT_EQ(t.platform().scene.selected(), t.platform().scene.find("BtnIntroDescrClose"));
  EXPECT_FALSE(ex().voicePlayer().isPlaying());
  EXPECT_TRUE(ex().ambientPlayer().isPlaying());  // the room's sound stays under the panel
  EXPECT_FALSE(t->introDescription.scrollView().data() == nullptr);

  // The viewport is pinned to its parent's top and right edges, 28 in from the right.
  const RectData vp = t->introDescription.viewport().get();
  EXPECT_EQ(vp.anchorMin.x, 1.0f);
  EXPECT_EQ(vp.anchorMin.y, 1.0f);
  EXPECT_EQ(vp.sizeDelta.x, 238.0f);
  EXPECT_EQ(vp.sizeDelta.y, 190.0f);
  EXPECT_EQ(vp.anchoredPosition.x, -28.0f - 238.0f * (1 - vp.pivot.x));
  EXPECT_EQ(vp.anchoredPosition.y, -190.0f * (1 - vp.pivot.y));
  // The text block keeps to the left edge, 10 in, while the panel is open.
  t->introDescription.textBlock().data()->anchoredPosition.x = 500;
  t.frames(1);
  const RectData text = t->introDescription.textBlock().get();
  EXPECT_EQ(text.anchorMin.x, 0.0f);
  EXPECT_EQ(text.sizeDelta.x, 228.0f);
  EXPECT_EQ(text.anchoredPosition.x, 10.0f + 228.0f * text.pivot.x);

  ASSERT_TRUE(t.press("BtnIntroDescrClose"));
  EXPECT_FALSE(t->introDescription.panelShown());
  EXPECT_FALSE(active("txtIntroDescr"));
  EXPECT_FALSE(active("BtnIntroDescrClose"));
  EXPECT_TRUE(active("btnC1"));
  EXPECT_TRUE(active("BtnInstructions"));
  EXPECT_TRUE(ex().introShowing());
}

// The description's card is the activity panel's, shaped round the text and its close button
// while the description shows, with the introduction's card out of sight and reach behind it; the
// activity panel gets its own card back.
TEST_F(IntroTest, TheDescriptionsCardHoldsItsTextAndCloseAndNoMore) {
  UiModel& ui = t.platform().ui;
  auto box = [&](const char* name) {
    ui.layout(t.platform().scene);
    return ui.placed()[t.platform().scene.find(name).data()->index].visible();
  };
  const UiRect activityCard = box("imgBgAct");
  ASSERT_TRUE(t.press("btnIntroDescr"));
  t.frames(1);
  const UiRect card = box("imgBgAct"), text = box("txtIntroDescr"), close = box("BtnIntroDescrClose");
  for (const UiRect& r : {text, close}) {
    EXPECT_GE(r.x0, card.x0 + 20);
    EXPECT_LE(r.x1, card.x1 - 20);
    EXPECT_GE(r.y0, card.y0 + 20);
    EXPECT_LE(r.y1, card.y1 - 20);
  }
  EXPECT_LT(card.x1 - card.x0, (text.x1 - text.x0) + 120);
  EXPECT_LT(card.y1 - card.y0, (text.y1 - close.y0) + 120);
  EXPECT_GT(text.y0, close.y1 + 20);  // the last line clear of the button
  EXPECT_EQ(ui.drawnAlpha(t.platform().scene.find("imgBgIntro").data()->index), 0.0f);
  EXPECT_EQ(ui.hit(box("btnIntroDescr").centre()), -1);

  ASSERT_TRUE(t.press("BtnIntroDescrClose"));
  t.frames(1);
  ui.layout(t.platform().scene);
  EXPECT_GT(ui.drawnAlpha(t.platform().scene.find("imgBgIntro").data()->index), 0.99f);
  EXPECT_EQ(ui.hit(box("btnIntroDescr").centre()), t.platform().scene.find("btnIntroDescr").data()->index);
  t.run(2);
  ASSERT_TRUE(t.press("btnC4"));
  t.run(3);
  ASSERT_TRUE(t.press("BtnNext"));
  t.run(2);
  ASSERT_TRUE(t.press("BtnNext"));
  t.frames(2);
  ASSERT_TRUE(t.press("BtnAct"));
  t.frames(1);
  const UiRect back = box("imgBgAct");
  EXPECT_EQ(back.x1 - back.x0, activityCard.x1 - activityCard.x0);
  EXPECT_EQ(back.y1 - back.y0, activityCard.y1 - activityCard.y0);
}

TEST_F(IntroTest, InstructionsButtonSpeaksTheInstructions) {
  ASSERT_TRUE(t.press("BtnInstructions"));
  EXPECT_EQ(lastSpoken(), "instr");
}

// ---- the phone time-out ----

AppConfig onPlatform(PlatformId p) {
  AppConfig c = testConfig();
  c.platform = p;
  return c;
}

class PhoneTimeOut : public IntroTest, public ::testing::WithParamInterface<PlatformId> {
 protected:
  // The platform has to be in the configuration before the App is built, so it is read from the
  // parameter here and not in the test body.
  PhoneTimeOut() : IntroTest(onPlatform(GetParam())) {}
};

TEST_P(PhoneTimeOut, QuitsJustAfterFourMinutesOnPhonesOnly) {
  const bool phone = GetParam() == PlatformId::Android || GetParam() == PlatformId::IPhone;
  // The limit is 240 s. The first check falls just short of it and the second just past it, with
  // the half second also leaving room for the fixture's few start-up frames. The last 300 s show
  // that the other platforms do not quit later either.
  t.run(239.5);
  EXPECT_FALSE(t.platform().services.quitRequested());
  t.run(1.0);
  EXPECT_EQ(t.platform().services.quitRequested(), phone);
  t.run(300);
  EXPECT_EQ(t.platform().services.quitRequested(), phone);
}

TEST_P(PhoneTimeOut, PanelWalkCountsAsIntroductionTime) {
  const bool phone = GetParam() == PlatformId::Android || GetParam() == PlatformId::IPhone;
  t.run(200);
  ASSERT_TRUE(t.press("BtnIntroClose"));
  ASSERT_TRUE(ex().introShowing());
  t.run(41);
  EXPECT_EQ(t.platform().services.quitRequested(), phone);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PhoneTimeOut,
                         ::testing::Values(PlatformId::Android, PlatformId::IPhone, PlatformId::Linux,
                                           PlatformId::TvOS),
                         [](const ::testing::TestParamInfo<PlatformId>& c) {
                           // The platform's name becomes part of the test's name, so it must be
                           // unique among the values and made of characters GoogleTest accepts
                           // there.
                           return std::string(platformName(c.param));
                         });

// ---- the help button ----

using HelpButton = NarrationTest;

TEST_F(HelpButton, OpensTheHelpPageAtTheChakraNumbersAnchor) {
  const struct {
    float chakraNum;
    const char* anchor;
  } kCases[] = {{-2, "minus2"}, {-1, "minus1"}, {3, "3"}, {4.1f, "4.1"}, {-3, "-3"}, {0, "0"}};
  ASSERT_TRUE(t.press("BtnStart"));  // the start page covers the bar
  for (const auto& k : kCases) {
    t->cycle.setAwareness(Awareness{k.chakraNum});
    ASSERT_TRUE(t.press("BtnExplain"));
    const auto urls = t.events("openUrl");
    ASSERT_FALSE(urls.empty());
    EXPECT_EQ(field(urls.back(), "url"), std::string("https://help.example.org/tessaloom.html#") + k.anchor);
  }
}

// With no browser on the machine the runtime says so, and the user is told which page to open: an
// installed page by its name, never the path of a folder on this machine; a web page by its address.
TEST_F(HelpButton, WhenNoBrowserOpensThePageANoteSaysWhichPageToOpen) {
  Scene& scene = t.platform().scene;
  EXPECT_FALSE(scene.find("HelpNote").activeInHierarchy());
  t.platform().services.openUrlFailed("https://help.example.org/tessaloom.html#3");
  EXPECT_NE(scene.find("txtHelpNote").text().text().find("https://help.example.org/tessaloom.html"),
            std::string::npos);
  t.platform().services.openUrlFailed("file:///usr/share/chakra-room/assets/my%20help/tessaloom.html#3");
  ASSERT_TRUE(scene.find("HelpNote").activeInHierarchy());
  const std::string note = scene.find("txtHelpNote").text().text();
  EXPECT_NE(note.find("No web browser"), std::string::npos) << note;
  EXPECT_NE(note.find("tessaloom.html"), std::string::npos) << note;
  EXPECT_EQ(note.find("/usr/share"), std::string::npos) << note;
  EXPECT_EQ(note.find("file:"), std::string::npos) << note;
  EXPECT_EQ(scene.selected().name(), "BtnHelpNoteClose");
  ASSERT_TRUE(t.press("BtnHelpNoteClose"));
  EXPECT_FALSE(scene.find("HelpNote").activeInHierarchy());
}

TEST(HelpButtonWithoutPage, IsDisabledAndSaysSoRatherThanOpeningNothing) {
  AppConfig c = testConfig();
  c.helpSite = "";  // no site given and no page installed
  TestApp t(c);
  EXPECT_FALSE(t->helpButton.button().interactable());
  EXPECT_FALSE(t.press("BtnExplain"));
  t->helpButton.pushButton();  // even reached some other way
  EXPECT_TRUE(t.events("openUrl").empty());
  EXPECT_EQ(t.events("log", "no help page is installed").size(), 1u);
}

TEST_F(HelpButton, LabelFollowsTheChakraNumberWhereThereIsAVideo) {
  EXPECT_EQ(t->helpButton.labelText().text(), "Help");  // what it opens; no component changes it
  t->cycle.setAwareness(Awareness::direction(4));
  t->helpButton.changeLabel();
  EXPECT_EQ(t->helpButton.labelText().text(), "Heart Video");
  t->cycle.setAwareness(Awareness{4.1f});  // no video of its own: the label stays
  t->helpButton.changeLabel();
  EXPECT_EQ(t->helpButton.labelText().text(), "Heart Video");
}

}  // namespace
}  // namespace cr::test
