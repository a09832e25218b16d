// The desktop runtime's pure parts: layout of the UI models, rich text, addresses, the sky's
// reading of its material, the view's handedness and the PNG writer.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/GlMath.h"
#include "runtime/OpenUrl.h"
#include "runtime/RichText.h"
#include "runtime/Screenshot.h"
#include "runtime/Sky.h"
#include "runtime/Textures.h"
#include "runtime/Ui.h"
#include "platform/UiLayout.h"

namespace cr {
namespace {

// ---- layout ----

TEST(UiLayout, ScaleReadsTheSameAtEveryCommonSizeAndNeverReachesZero) {
  EXPECT_FLOAT_EQ(uiScale(1920, 1080), 1.0f);
  EXPECT_NEAR(uiScale(1280, 720), 2.0f / 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(uiScale(3840, 2160), 2.0f);
  EXPECT_GT(uiScale(0, 0), 0.0f);
  EXPECT_GT(uiScale(-5, 720), 0.0f);
}

TEST(UiLayout, EveryWindowShapeGetsACanvasThatHoldsTheWidestCard) {
  const struct {
    int w, h;
  } windows[] = {{1024, 600}, {1280, 720}, {1024, 768}, {2560, 1080}, {3440, 1440}, {1080, 1350}, {960, 1080},
                 {1080, 1920}, {3840, 2160}};
  for (const auto& win : windows) {
    const float s = uiScale(win.w, win.h);
    EXPECT_GE(static_cast<float>(win.w) / s, kMinCanvasWidth - 0.01f) << win.w << "x" << win.h;
    EXPECT_GE(static_cast<float>(win.h) / s, kMinCanvasHeight - 0.01f) << win.w << "x" << win.h;
    // Never larger than the proportional scale: a tall window keeps its width's worth of text.
    EXPECT_LE(s, std::sqrt(win.w / 1920.0f * (win.h / 1080.0f)) + 1e-6f) << win.w << "x" << win.h;
  }
}

TEST(RichText, CaptionLettersReadOnTheirBandOverEverySky) {
  // Whatever the sky behind the band: from black through the dusk and haze skies to white.
  const Colour skies[] = {{0, 0, 0, 1},          {0.2f, 0.1f, 0.3f, 1}, {0.99f, 0.88f, 0.7f, 1},
                          {0.88f, 0.87f, 0.83f, 1}, {0.5f, 0.6f, 0.8f, 1}, {1, 1, 1, 1}};
  const Colour band{0.03f, 0.03f, 0.07f, 0.58f};
  const struct {
    const char* what;
    Colour ink;
    bool shadow;
  } inks[] = {{"near-white letters", {0.97f, 0.96f, 0.93f, 1}, true},
              {"black letters, as the narration sets them", {0, 0, 0, 1}, false},
              {"dark grey letters", {0.25f, 0.25f, 0.3f, 1}, false}};
  for (const auto& ink : inks) {
    const BandLook look = bandLook(ink.ink, band);
    EXPECT_EQ(look.shadow, ink.shadow) << ink.what;
    for (const Colour& sky : skies) {
      const Colour under = Colour::lerp(sky, {look.band.r, look.band.g, look.band.b, 1}, look.band.a);
      EXPECT_GE(contrastRatio(ink.ink, under), 4.5f) << ink.what << " on " << sky.r << " " << sky.g << " " << sky.b;
    }
  }
}

TEST(UiLayout, RectanglesFollowAnchorsPivotAndSizeDelta) {
  const UiBox canvas{0, 0, 1920, 1080, 1, 1};
  struct Case {
    const char* what;
    RectData r;
    Vector2 scale;
    UiBox want;
  };
  RectData centred;  // anchors and pivot in the middle
  centred.anchoredPosition = {100, -50};
  centred.sizeDelta = {200, 80};
  RectData topLeft;
  topLeft.anchorMin = topLeft.anchorMax = {0, 1};
  topLeft.pivot = {0, 1};
  topLeft.anchoredPosition = {20, -10};
  topLeft.sizeDelta = {300, 60};
  RectData stretched;
  stretched.anchorMin = {0, 0};
  stretched.anchorMax = {1, 1};
  stretched.sizeDelta = {-40, -20};  // an inset of 20 and 10 each side
  const Case cases[] = {
      {"centred", centred, {1, 1}, {960 + 100 - 100, 540 - 50 - 40, 200, 80}},
      {"top left", topLeft, {1, 1}, {20, 1080 - 10 - 60, 300, 60}},
      {"stretched", stretched, {1, 1}, {20, 10, 1880, 1060}},
      {"scaled about its pivot", centred, {2, 0.5f}, {960 + 100 - 200, 540 - 50 - 20, 400, 40}},
  };
  for (const Case& c : cases) {
    const UiBox b = placeRect(canvas, c.r, c.scale);
    EXPECT_NEAR(b.x, c.want.x, 1e-3) << c.what;
    EXPECT_NEAR(b.y, c.want.y, 1e-3) << c.what;
    EXPECT_NEAR(b.w, c.want.w, 1e-3) << c.what;
    EXPECT_NEAR(b.h, c.want.h, 1e-3) << c.what;
  }
}

TEST(UiLayout, AParentsScaleGrowsItsChildrensOffsetsAndSizes) {
  RectData panel;
  panel.sizeDelta = {400, 200};
  const UiBox parent = placeRect({0, 0, 1920, 1080, 1, 1}, panel, {2, 2});
  RectData child;
  child.anchoredPosition = {50, 0};
  child.sizeDelta = {100, 20};
  const UiBox b = placeRect(parent, child, {1, 1});
  EXPECT_NEAR(b.w, 200, 1e-3);
  EXPECT_NEAR(b.h, 40, 1e-3);
  EXPECT_NEAR(b.x + b.w / 2, 960 + 100, 1e-3);
  EXPECT_FLOAT_EQ(b.scaleX, 2);
}

TEST(UiLayout, ScreenBoxesHaveYDownFromTheTop) {
  const ScreenBox s = toScreen({0, 0, 1920, 108, 1, 1}, 2.0f / 3.0f, 720);
  EXPECT_NEAR(s.y0, 720 - 72, 1e-3);
  EXPECT_NEAR(s.y1, 720, 1e-3);
  EXPECT_NEAR(s.x1, 1280, 1e-3);
  EXPECT_TRUE(s.contains(10, 700));
  EXPECT_FALSE(s.contains(10, 600));
}

// ---- rich text ----

TEST(RichText, MarkupBecomesStyledRuns) {
  const auto runs = parseMarkup("The <b><i>Anahata,</i></b> is <B>here</B></i> <x>");
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "The ");
  EXPECT_EQ(runs[1].text, "Anahata,");
  EXPECT_EQ(runs[1].style, kBoldItalic);
  EXPECT_EQ(runs[2].text, " is ");
  EXPECT_EQ(runs[3].text, "here");
  EXPECT_EQ(runs[3].style, kBold);
  // The stray closing tag is dropped; an unknown tag stays as text.
  EXPECT_EQ(runs[4].text, " <x>");
  EXPECT_EQ(runs[4].style, kRegular);
  EXPECT_TRUE(parseMarkup("").empty());
  EXPECT_EQ(parseMarkup("a < b").at(0).text, "a < b");
}

// Every character 10 wide, bold ones 12.
float fakeWidth(std::string_view s, int style) {
  return static_cast<float>(s.size()) * ((style & kBold) ? 12.0f : 10.0f);
}

TEST(RichText, WrapsBetweenWordsAndAtNewlines) {
  const auto lines = wrapText(parseMarkup("one two three\nfour"), 75, fakeWidth);
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(lines[0].pieces.size(), 1u);
  EXPECT_EQ(lines[0].pieces[0].text, "one two");
  EXPECT_FLOAT_EQ(lines[0].width, 70);
  EXPECT_EQ(lines[1].pieces[0].text, "three");
  EXPECT_EQ(lines[2].pieces[0].text, "four");
}

TEST(RichText, StylesShareALineAndALongWordStandsAlone) {
  const auto lines = wrapText(parseMarkup("<b>ELEMENT:</b>  Air extraordinarily"), 140, fakeWidth);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].pieces.size(), 2u);
  EXPECT_EQ(lines[0].pieces[0].text, "ELEMENT:");
  EXPECT_FLOAT_EQ(lines[0].pieces[1].x, 96);
  EXPECT_EQ(lines[0].pieces[1].text, " Air");  // the two blanks read as one
  EXPECT_EQ(lines[1].pieces[0].text, "extraordinarily");
  EXPECT_GT(lines[1].width, 140);
  // An empty line between paragraphs is kept.
  EXPECT_EQ(wrapText(parseMarkup("a\n\nb"), 100, fakeWidth).size(), 3u);
}

// ---- opening addresses ----

TEST(OpenUrl, OnlyWebAndFileAddressesWithoutBlanksAreOpened) {
  const struct {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://example.org/help.html#3", true},
      {"HTTP://example.org", true},
      {"file:///usr/share/chakra-room/assets/help/index.html", true},
      {"https://", false},
      {"ftp://example.org", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n; rm -rf ~", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(refuseUrl(c.url).empty(), c.ok) << c.url;
}

// A stand-in xdg-open, found first on the path while this lives, and an opener on a platform that
// logs into `log`.
struct StandInOpener {
  std::filesystem::path dir;
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  Platform p;
  std::vector<std::string> log;
  UrlOpener opener;
  StandInOpener(const std::string& name, const std::string& script)
      : dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "xdg-open") << "#!/bin/sh\n" << script;
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    p.setLogSink([this](std::string_view l) { log.emplace_back(l); });
    opener.install(p);
  }
  ~StandInOpener() {
    ::setenv("PATH", oldPath.c_str(), 1);
    p.services.setOpenUrlHandler(nullptr);
    std::filesystem::remove_all(dir);
  }
};

int linesIn(const std::filesystem::path& file) {
  std::ifstream in(file);
  int n = 0;
  for (std::string l; std::getline(in, l);) ++n;
  return n;
}

TEST(OpenUrl, StartsXdgOpenWithTheAddressAsItsOneArgumentAndRefusesTheRest) {
  namespace fs = std::filesystem;
  // It writes down what it was given.
  const fs::path got = fs::temp_directory_path() / ("chakra_open_url_args_" + std::to_string(::getpid()));
  fs::remove(got);
  StandInOpener s("chakra_open_url_test", "printf '%s\\n' \"$#\" \"$1\" > '" + got.string() + ".tmp'\nmv '" +
                                              got.string() + ".tmp' '" + got.string() + "'\n");
  auto waitFor = [&](double seconds) {
    for (int i = 0; i < seconds * 100 && !fs::exists(got); ++i) {
      s.opener.reap();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fs::exists(got);
  };
  // Characters a shell would act on reach the browser untouched, as one argument.
  const std::string tricky = "https://example.org/?q=a;touch${IFS}x&b=$(id)|`id`'\"";
  s.p.services.openUrl(tricky);
  ASSERT_TRUE(waitFor(5));
  std::ifstream in(got);
  std::string count, arg;
  std::getline(in, count);
  std::getline(in, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, tricky);
  EXPECT_TRUE(s.log.empty());

  fs::remove(got);
  s.p.services.openUrl("ftp://example.org/file");
  EXPECT_FALSE(waitFor(0.3));
  ASSERT_EQ(s.log.size(), 1u);
  EXPECT_NE(s.log[0].find("not opening 'ftp://example.org/file'"), std::string::npos);
  fs::remove(got);
}

TEST(OpenUrl, TenPressesWhileABrowserIsStartingStartOneOpener) {
  // It takes its time and counts its runs.
  const std::filesystem::path runs =
      std::filesystem::temp_directory_path() / ("chakra_one_opener_runs_" + std::to_string(::getpid()));
  std::filesystem::remove(runs);
  StandInOpener s("chakra_one_opener", "echo x >> '" + runs.string() + "'\nsleep 1\n");
  for (int i = 0; i < 10; ++i) {
    s.p.services.openUrl("https://example.org/help.html#" + std::to_string(i));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1300));
  s.opener.reap();
  EXPECT_EQ(linesIn(runs), 1);
  EXPECT_EQ(s.log.size(), 9u);
  // Once it has finished, the next press opens again.
  s.p.services.openUrl("https://example.org/help.html");
  for (int i = 0; i < 300 && linesIn(runs) < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(linesIn(runs), 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  s.opener.reap();
  std::filesystem::remove(runs);
}

// ---- sky ----

TEST(Sky, ReadsTheMaterialsParametersAndKeepsThemInRange) {
  SkyMaterial m;
  m.name = "test";
  m.colours = {{"_ZenithColor", {0.1f, 0.2f, 0.3f, 1}}, {"_SkyTint", {0.25f, 0.5f, 1, 1}}};
  m.tintProperty = TintProperty::SkyTint;
  m.params = {{"starDensity", 0.01f}, {"cloudCover", 3}, {"sunDirY", -2}, {"exposure", 1.2f}};
  const SkyLook s = describeSky(&m);
  EXPECT_FLOAT_EQ(s.zenith.b, 0.3f);
  EXPECT_FLOAT_EQ(s.starDensity, 0.01f);
  EXPECT_FLOAT_EQ(s.cloudCover, 1);       // brought into 0..1
  EXPECT_FLOAT_EQ(s.sunDirection.y, -1);  // normalised
  EXPECT_FLOAT_EQ(s.auroraStrength, 0);   // not listed: 0
  EXPECT_FLOAT_EQ(s.tint.g, 0.5f);
  // A neutral tint shows the horizon as designed; black hides the sky, fog and all.
  m.setColour("_SkyTint", {0.5f, 0.5f, 0.5f, 0});
  m.params = {{"horizonGlow", 0}};
  EXPECT_NEAR(fogColour(describeSky(&m)).r, describeSky(&m).horizon.r, 1e-6);
  m.setColour("_SkyTint", {0, 0, 0, 1});
  EXPECT_EQ(fogColour(describeSky(&m)).g, 0);
  // A material without a tint property keeps the neutral tint.
  m.tintProperty = TintProperty::None;
  EXPECT_FLOAT_EQ(describeSky(&m).tint.r, 0.5f);
  EXPECT_FLOAT_EQ(describeSky(nullptr).tint.r, 0.5f);
}

// ---- the view ----

TEST(View, TheLeftHandedWorldTurnsIntoGlsRightHandedEyeSpace) {
  using gl::Mat4;
  // A camera at the origin looking along +z: what lies ahead has negative eye z, +x is on the right.
  const Mat4 v = gl::viewMatrix({0, 0, 0}, Quaternion::identity());
  EXPECT_LT(v.transformPoint({0, 0, 5}).z, 0);
  EXPECT_GT(v.transformPoint({1, 0, 5}).x, 0);
  EXPECT_GT(v.transformPoint({0, 1, 5}).y, 0);
  // Turned 180 degrees about y and standing at +z, it sees world -x on the right of the screen.
  const Mat4 back = gl::viewMatrix({0, 1, 4}, Quaternion::euler(0, 180, 0));
  const Vector3 ahead = back.transformPoint({0, 1, 0});
  EXPECT_NEAR(ahead.x, 0, 1e-5);
  EXPECT_NEAR(ahead.z, -4, 1e-5);
  EXPECT_GT(back.transformPoint({-1, 1, 0}).x, 0);
}

TEST(View, ProjectionAndItsInverseGoBothWays) {
  const gl::Mat4 p =
      gl::perspective(45, 16.0f / 9.0f, 0.1f, 100) * gl::viewMatrix({1, 2, 3}, Quaternion::euler(10, 30, 0));
  const gl::Mat4 id = p * gl::inverse(p);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(id.at(r, c), r == c ? 1 : 0, 1e-4);
  gl::Mat4 singular;
  for (float& x : singular.m) x = 0;
  EXPECT_FLOAT_EQ(gl::inverse(singular).at(0, 0), 1);  // identity, not garbage
}

// ---- fonts ----

TEST(FontPlan, EverySizeTheTextsNeedAndLargeOnesOnlyInTheirStyles) {
  Scene s;
  auto text = [&](const char* name, const char* words, float size) {
    s.addText(s.create(name), words).fontSize = size;
  };
  text("title", "<b>Chakra Room</b>", 104);
  text("banner", "Plain <i>and slanted</i>", 70);
  text("caption", "Is your energy <b>here</b>?", 29);
  text("small", "", 11);
  text("twin", "<i>Same size as the caption</i>", 29);
  const FontPlan plan = fontSizesFor(s, 1920, 1080);
  ASSERT_EQ(plan.size(), 4u);
  for (size_t i = 1; i < plan.size(); ++i)
    EXPECT_LT(plan[i - 1].px, plan[i].px) << "ascending, one entry a size";
  EXPECT_EQ(plan[0].styles, 0xFu) << "small sizes have every style, for texts that change later";
  EXPECT_EQ(plan[1].styles, 0xFu);
  EXPECT_EQ(plan[2].styles, (1u << kRegular) | (1u << kItalic)) << plan[2].px;
  EXPECT_EQ(plan[3].styles, 1u << kBold) << plan[3].px;
  EXPECT_GE(plan[3].px, 104);
  // A smaller window needs smaller sizes; a scene with no texts still gets a font.
  EXPECT_LT(fontSizesFor(s, 1280, 720).back().px, plan.back().px);
  Scene none;
  EXPECT_EQ(fontSizesFor(none, 1280, 720).size(), 1u);
}

// ---- mip chains ----

TEST(MipChain, HalvingAveragesWithoutDarkeningEdgesAndReachesOnePixel) {
  // A white opaque pixel beside three transparent black ones: the smaller level stays white, a
  // quarter covered, where a plain mean would turn a sprite's edge grey.
  const std::vector<std::uint8_t> edge = {255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  MipLevel m = halveMip(edge.data(), 2, 2);
  ASSERT_EQ(m.width, 1);
  ASSERT_EQ(m.height, 1);
  EXPECT_EQ(std::vector<std::uint8_t>(m.rgba.begin(), m.rgba.end()),
            (std::vector<std::uint8_t>{255, 255, 255, 64}));

  // Opaque colours are plain means; odd and thin sizes round down and never reach zero.
  std::vector<std::uint8_t> bar(5 * 1 * 4);
  for (int x = 0; x < 5; ++x) {
    const std::uint8_t v = static_cast<std::uint8_t>(x * 50);
    bar[x * 4 + 0] = v;
    bar[x * 4 + 1] = 255 - v;
    bar[x * 4 + 2] = 10;
    bar[x * 4 + 3] = 255;
  }
  m = halveMip(bar.data(), 5, 1);
  ASSERT_EQ(m.width, 2);
  ASSERT_EQ(m.height, 1);
  EXPECT_EQ(m.rgba[0], 25);   // (0 + 50) / 2
  EXPECT_EQ(m.rgba[4], 125);  // (100 + 150) / 2
  EXPECT_EQ(m.rgba[5], 130);
  EXPECT_EQ(m.rgba[7], 255);

  // Wholly transparent stays wholly transparent.
  const std::vector<std::uint8_t> clear(4 * 4 * 4, 0);
  m = halveMip(clear.data(), 4, 4);
  for (size_t i = 3; i < m.rgba.size(); i += 4) EXPECT_EQ(m.rgba[i], 0);
}

// ---- screenshots ----

TEST(Screenshot, WritesTheFrameTopRowFirst) {
  const std::string path = (std::filesystem::temp_directory_path() / "chakra_shot_test.png").string();
  // Two rows as GL reads them, bottom first: a red bottom row, a blue top row.
  const std::vector<std::uint8_t> px = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  std::string error;
  ASSERT_TRUE(writePng(path, px, 2, 2, error)) << error;
  Sprite s = Resources::loadPng(path, "shot");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->pixels()[2], 255);  // top-left blue
  EXPECT_EQ(s->pixels()[8], 255);  // bottom-left red
  std::filesystem::remove(path);
  EXPECT_FALSE(writePng("/nonexistent-folder/x.png", px, 2, 2, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(writePng(path, px, 4, 4, error));  // too few pixels for the size
}

}  // namespace
}  // namespace cr
