// The room in each centre's colour, measured on full-size frames (1920x1080) of follow mode: the
// seven centres under a night sky and under a day sky. The room's region (the floor with the
// crystal over it, outside the figure and the sky) takes its centre's hue within 30 degrees and
// a chroma of at least 0.04 in OKLCh, so the seven read apart at a glance; on the night sky the
// figure stays lit (a mean luma of at least 60 of 255); and at most 2 % of the middle band is
// pure white or pure black. Run under xvfb-run with a 1920x1080 screen and Mesa's software
// renderer. The regions are found by drawing the frame again without the figure and without the
// floor: the pixels that change are theirs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ImageChecks.h"
#include "app/App.h"
#include "app/FrameLoop.h"
#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"
#include "environment/SkyController.h"
#include "runtime/Screenshot.h"
#include "runtime/Session.h"
#include "scene/BuildScene.h"

namespace cr {
namespace {

using test::Picture;

constexpr int kW = 1920, kH = 1080;

struct Lch {
  float L, C, h;  // h in degrees
};

Lch oklch(Colour c) {
  auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  const float r = lin(c.r), g = lin(c.g), b = lin(c.b);
  const float l = std::cbrt(0.4122215f * r + 0.5363325f * g + 0.0514460f * b);
  const float m = std::cbrt(0.2119035f * r + 0.6806995f * g + 0.1073970f * b);
  const float s = std::cbrt(0.0883025f * r + 0.2817188f * g + 0.6299787f * b);
  const float L = 0.2104543f * l + 0.7936178f * m - 0.0040720f * s;
  const float A = 1.9779985f * l - 2.4285922f * m + 0.4505937f * s;
  const float B = 0.0259040f * l + 0.7827718f * m - 0.8086758f * s;
  return {L, std::hypot(A, B), std::atan2(B, A) * 57.29578f};
}

float hueApart(float a, float b) {
  float d = std::fabs(a - b);
  while (d > 360) d -= 360;
  return d > 180 ? 360 - d : d;
}

class RoomColour : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    session_ = new DesktopSession;
    SessionOptions o;
    o.width = kW;
    o.height = kH;
    o.sound = false;
    std::string error;
    opened_ = session_->open(o, error);
    if (!opened_) std::fprintf(stderr, "no window: %s\n", error.c_str());
    session_->setVSync(0);
  }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
  }
  void SetUp() override {
    if (!opened_) GTEST_SKIP() << "no display";
    int w = 0, h = 0;
    session_->drawableSize(w, h);
    if (w != kW || h != kH) GTEST_SKIP() << "the screen holds no 1920x1080 window (" << w << "x" << h << ")";
  }

  // The frame as a screenshot draws it; kept as a PNG under `keep` when it is named.
  Picture shot(const std::string& keep = {}) {
    session_->render(true, true);
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(session_->readPixels(px, w, h));
    if (!keep.empty()) {
      std::filesystem::create_directories(CHAKRA_SHOTS_DIR);
      std::string error;
      writePng(std::string(CHAKRA_SHOTS_DIR) + "/" + keep + ".png", px, w, h, error);
    }
    return Picture::fromGl(px, w, h);
  }

  static DesktopSession* session_;
  static bool opened_;
};
DesktopSession* RoomColour::session_ = nullptr;
bool RoomColour::opened_ = false;

void advance(App& app, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) runFrame(app, 1.0f / 60.0f);
}

// Shows or hides every drawable at and below `n`, giving back what each was (when hiding).
void showBelow(Node n, std::vector<std::pair<Drawable, bool>>& kept, bool show) {
  if (show) {
    for (auto& [d, was] : kept) d.setVisible(was);
    kept.clear();
    return;
  }
  if (Drawable d = n.drawable()) {
    kept.emplace_back(d, d.visible());
    d.setVisible(false);
  }
  for (int i = 0; i < n.childCount(); ++i) showBelow(n.child(i), kept, false);
}

bool press(App& app, const char* name) {
  Node b = app.platform.scene.find(name);
  if (!b.reachable()) return false;
  b.button().click();
  return true;
}

// Pixels that differ between two frames by more than a just-visible step.
std::vector<char> changed(const Picture& a, const Picture& b) {
  std::vector<char> m(static_cast<size_t>(a.width) * a.height, 0);
  for (size_t i = 0; i < m.size(); ++i) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d += std::abs(int(a.rgba[i * 4 + k]) - int(b.rgba[i * 4 + k]));
    m[i] = d > 6;
  }
  return m;
}

TEST_F(RoomColour, EachCentreColoursTheRoomAndTheFiguresReadOnNightAndDaySkies) {
  // The sky's place among the program's skies: 2 is "03" (night), 4 is "05" (clouds by day).
  const struct {
    int place;
    bool night;
  } kSkies[] = {{2, true}, {4, false}};
  AppConfig c;
  c.seed = 1;
  c.assetsDir = CHAKRA_ASSETS_DIR;
  App app(c);
  session_->attach(app.platform);
  struct Detach {
    DesktopSession* s;
    ~Detach() { s->detach(); }
  } detach{session_};
  app.start();
  // As the look book goes: the start page at 1 s, the root centre at 3 s, its panels by 8 s, and
  // follow mode from 50 s; then each centre is chosen as a tour chooses it.
  advance(app, 1);
  ASSERT_TRUE(press(app, "BtnStart"));
  advance(app, 2);
  ASSERT_TRUE(press(app, "btnC1"));
  advance(app, 3);
  ASSERT_TRUE(press(app, "BtnNext"));
  advance(app, 2);
  ASSERT_TRUE(press(app, "BtnNext"));
  advance(app, 42);
  for (const auto& sky : kSkies)
    for (int centre = 1; centre <= 7; ++centre) {
      SCOPED_TRACE((sky.night ? "night sky, centre " : "day sky, centre ") + std::to_string(centre));
      app.cycle.setCentre(centre);
      app.cycle.chooseCenter();
      app.sky.showSky(sky.place);
      advance(app, 2.4f);  // the room's fade (100 frames), all fourteen within follow mode
      // The room alone: the program's controls and the caption step aside.
      Node canvas = uiRoot(app.platform);
      for (int i = 0; i < canvas.childCount(); ++i) canvas.child(i).setActive(false);
      const Picture full = shot(std::string(sky.night ? "night" : "day") + "-centre" + std::to_string(centre));
      std::vector<std::pair<Drawable, bool>> kept;
      showBelow(app.platform.scene.find("default_0"), kept, false);
      const Picture noFigure = shot();
      showBelow({}, kept, true);
      Node floors[] = {app.platform.scene.find("CubeGround"), app.platform.scene.find("OtherRoom")};
      for (Node n : floors) n.drawable().setVisible(false);
      const Picture noFloor = shot();
      for (Node n : floors) n.drawable().setVisible(true);
      const std::vector<char> isFigure = changed(full, noFigure), isFloor = changed(full, noFloor);

      double room[3] = {0, 0, 0}, figureLuma = 0;
      long roomN = 0, figureN = 0, extreme = 0, band = 0;
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const size_t i = static_cast<size_t>(y) * kW + x;
          const std::uint8_t* px = &full.rgba[i * 4];
          if (isFigure[i]) {
            figureLuma += 0.299 * px[0] + 0.587 * px[1] + 0.114 * px[2];
            ++figureN;
          } else if (isFloor[i]) {
            for (int k = 0; k < 3; ++k) room[k] += px[k] / 255.0;
            ++roomN;
          }
          if (y >= kH / 3 && y < kH * 2 / 3) {
            ++band;
            extreme += (px[0] == 255 && px[1] == 255 && px[2] == 255) || (px[0] == 0 && px[1] == 0 && px[2] == 0);
          }
        }
      EXPECT_GT(roomN, kW * kH / 20) << "the floor hardly shows";
      EXPECT_GT(figureN, kW * kH / 100) << "the figure hardly shows";
      if (roomN == 0 || figureN == 0) continue;
      const Colour mean{float(room[0] / roomN), float(room[1] / roomN), float(room[2] / roomN), 1};
      const Lch shown = oklch(mean), wanted = oklch(app.cycle.colour());
      const float luma = float(figureLuma / figureN);
      std::printf("%s centre %d: room (%.0f %.0f %.0f) L %.2f C %.3f h %.0f (centre's h %.0f), figure luma %.0f, "
                  "extremes %.2f %%\n",
                  sky.night ? "night" : "day  ", centre, mean.r * 255, mean.g * 255, mean.b * 255, shown.L,
                  shown.C, shown.h, wanted.h, luma, 100.0 * extreme / band);
      EXPECT_LE(hueApart(shown.h, wanted.h), 30.0f);
      EXPECT_GE(shown.C, 0.04f);
      if (sky.night) {
        EXPECT_GE(luma, 60.0f);
      }
      EXPECT_LE(extreme, band / 50);
    }
}

}  // namespace
}  // namespace cr
