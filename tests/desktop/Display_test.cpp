// The desktop runtime on a real (virtual) display: what the renderer draws, how the UI answers the
// pointer and the keyboard, and the sound players on the mixer. Run under xvfb-run with Mesa's
// software renderer and SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ImageChecks.h"
#include "app/App.h"
#include "app/FrameLoop.h"
#include "components/AppConfig.h"
#include "environment/SkyController.h"
#include "narration/Narrator.h"
#include "platform/Colors.h"
#include "platform/UiLayout.h"
#include "runtime/Audio.h"
#include "runtime/Renderer.h"
#include "runtime/Session.h"
#include "runtime/Textures.h"
#include "scene/BuildScene.h"

namespace cr {
namespace {

using test::Picture;

constexpr int kW = 640, kH = 360;
// How far from the middle of the picture a thing 2.2 units aside shows, 5 units ahead of the
// camera with its 60 degree view: 2.2 / 5 / (tan 30 x 16 / 9) of half the width.
constexpr int kSide = 137;

// One window for the whole run: opening and closing GL contexts is slow on a software renderer.
class Display : public ::testing::Test {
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
  }

  Picture grab() {
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(session_->readPixels(px, w, h));
    return Picture::fromGl(px, w, h);
  }

  static DesktopSession* session_;
  static bool opened_;
};
DesktopSession* Display::session_ = nullptr;
bool Display::opened_ = false;

// ---- meshes for a small scene of our own ----

// A square of half-size `h` in the local x-y plane whose front (normal and winding) faces -z.
MeshData square(float h) {
  MeshData m;
  m.positions = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
  m.normals.assign(4, {0, 0, -1});
  m.indices = {0, 2, 1, 0, 3, 2};
  return m;
}

MeshData cube(float h) {
  MeshData m;
  for (int i = 0; i < 8; ++i) m.positions.push_back({i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h});
  m.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
               2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  return m;  // no normals: the renderer makes them
}

Sprite halves() {
  // Two pixels wide: red on the left, green on the right.
  auto p = ::cr::makeShared<::cr::Picture>();
  p->name = "halves";
  p->width = 2;
  p->height = 1;
  p->rgba = {255, 0, 0, 255, 0, 255, 0, 255};
  return p;
}

struct TestScene {
  Scene scene;
  Resources resources;
  Node cube, skinned, bone, sprite, nearGlass, farGlass;
  SkyMaterial* sky = nullptr;

  TestScene() {
    Scene& s = scene;
    Node cam = s.create("cam");
    s.addCamera(cam).fieldOfView = 60;
    cam.setPosition({0, 0, -5});  // looking along +z, world +x on the right
    s.mainCamera = cam;
    SkyMaterial m;
    m.name = "test";
    m.colours = {{"_ZenithColor", {0.10f, 0.20f, 0.60f, 1}},
                 {"_HorizonColor", {0.30f, 0.40f, 0.70f, 1}},
                 {"_GroundColor", {0.1f, 0.1f, 0.1f, 1}},
                 {"_Tint", {0.5f, 0.5f, 0.5f, 1}}};
    m.tintProperty = TintProperty::Tint;
    sky = resources.addSkyMaterial(m);
    s.setSkyMaterial(sky);

    cube = s.create("cube");
    s.addDrawable(cube, s.addMesh(::cr::cube(0.5f))).material.colour = {1, 0, 0, 1};

    // A square bound at the origin and carried by its bone to the left; its node sits up high,
    // where it would show if the bones were ignored.
    bone = s.create("bone");
    bone.setPosition({-2.2f, 0, 0});
    skinned = s.create("skinned");
    skinned.setPosition({0, 1.6f, 0});
    MeshData sq = square(0.4f);
    sq.boneIndices.assign(4, {0, 0, 0, 0});
    sq.boneWeights.assign(4, {1, 0, 0, 0});
    sq.bindPositions = {{0, 0, 0}};
    sq.bindRotations = {Quaternion::identity()};
    DrawableData& d = s.addDrawable(skinned, s.addMesh(sq));
    d.material.colour = {0, 1, 0, 1};
    d.bones = {bone.data()};

    sprite = s.create("sprite");
    sprite.setPosition({2.2f, 0, 0});
    s.addSprite(sprite, halves());

    // Two translucent panes over the same pixels below the middle, the near one made first.
    nearGlass = s.create("near");
    nearGlass.setPosition({0, -1.35f, -1.5f});
    s.addDrawable(nearGlass, s.addMesh(square(0.5f))).material.colour = {0, 0, 1, 0.5f};
    farGlass = s.create("far");
    farGlass.setPosition({0, -2.12f, 0.5f});
    s.addDrawable(farGlass, s.addMesh(square(1.0f))).material.colour = {1, 0, 0, 0.5f};
  }
};

TEST_F(Display, RendererDrawsEachKindOfDrawableWhereItBelongs) {
  const struct {
    const char* what;
    int samples;
    float scale;
    long budget;
    bool best;
  } configs[] = {{"straight into the window", 0, 1, 0, false},
                 {"half size, smoothed and scaled up", 0, 0.5f, 0, false},
                 {"within a pixel budget, whatever the window", 0, 1, 320 * 180, false},
                 {"multisampled", 4, 1, 0, false},
                 {"a screenshot's frame", 0, 0.5f, 320 * 180, true}};
  for (const auto& c : configs) {
    SCOPED_TRACE(c.what);
    TestScene t;
    TextureCache textures;
    Renderer r;
    std::string error;
    ASSERT_TRUE(r.init(textures, c.samples, c.scale, c.budget, error)) << error;
    r.draw(t.scene, 0, kW, kH, c.best);
    Picture p = grab();
    ASSERT_EQ(p.width, kW);

    const Colour middle = p.at(kW / 2, kH / 2);
    EXPECT_GT(middle.r, 0.3f);
    EXPECT_LT(middle.g + middle.b, middle.r);
    const Colour sky = p.at(8, 8);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.b, 0.2f);
    // The skinned square follows its bone to the left; nothing where its node is.
    const Colour left = p.at(kW / 2 - kSide, kH / 2);
    EXPECT_GT(left.g, 0.3f);
    EXPECT_LT(left.r, 0.2f);
    EXPECT_GT(p.at(kW / 2, kH / 2 - 60).b, p.at(kW / 2, kH / 2 - 60).g);  // sky above, not green
    // The sprite reads the right way round from its front: red on the left, green on the right.
    const Colour sl = p.at(kW / 2 + kSide - 20, kH / 2), sr = p.at(kW / 2 + kSide + 20, kH / 2);
    EXPECT_GT(sl.r, sl.g);
    EXPECT_GT(sr.g, sr.r);
    // The near blue pane is drawn over the far red one, whatever their creation order.
    const Colour glass = p.at(kW / 2, kH / 2 + 60);
    EXPECT_GT(glass.b, glass.r);
    EXPECT_GT(glass.r, 0.05f);

    // Only active nodes with visible drawables are drawn; the tint darkens the whole sky.
    t.cube.setActive(false);
    t.skinned.drawable().setVisible(false);
    t.scene.setSkyColour("_Tint", {0, 0, 0, 1});
    r.draw(t.scene, 0, kW, kH, c.best);
    p = grab();
    EXPECT_LT(p.at(kW / 2, kH / 2).r, 0.05f);
    EXPECT_LT(p.at(kW / 2 - kSide, kH / 2).g, 0.05f);
    EXPECT_LT(test::luminance(p.at(8, 8)), 0.03f);
  }
}

// Within a pixel budget the sky is kept a moment and the view may turn within it: each pixel looks
// up its own direction in the kept picture, so a turned view shows the sky as one drawn afresh for
// it does. Compared row by row (the sky's gradient runs up the picture), as the single pixels of a
// picture scaled twice differ by a step of rounding.
TEST_F(Display, AKeptSkyFollowsTheViewAsItTurns) {
  TestScene t;
  TextureCache textures;
  Renderer r;
  std::string error;
  ASSERT_TRUE(r.init(textures, 0, 1, 320 * 180, error)) << error;
  auto rows = [this] {
    const Picture p = grab();
    std::vector<float> mean;
    for (int y = 0; y < kH / 5; ++y) {
      float sum = 0;
      for (int x = 0; x < kW; ++x) sum += test::luminance(p.at(x, y));
      mean.push_back(sum / kW);
    }
    return mean;
  };
  auto apart = [](const std::vector<float>& a, const std::vector<float>& b) {
    float d = 0;
    for (size_t i = 0; i < a.size(); ++i) d += std::fabs(a[i] - b[i]);
    return d / static_cast<float>(a.size());
  };
  r.draw(t.scene, 0, kW, kH);
  const auto level = rows();
  t.scene.mainCamera.setRotation(Quaternion::euler(-2.5f, 2, 0));  // within the kept sky's margin
  r.draw(t.scene, 0.05, kW, kH);  // the kept sky, looked up for the turned view
  const auto kept = rows();
  r.draw(t.scene, 1.0, kW, kH);  // long after: drawn afresh for it
  const auto fresh = rows();
  const float turned = apart(level, fresh), off = apart(kept, fresh);
  EXPECT_GT(turned, 0.003f) << "the turn shows in the sky";
  EXPECT_LT(off, turned / 4) << "the kept sky follows it";
}

// How far the picture has moved is what a person could see move: a thing beside the camera, near
// its plane, lands thousands of pixels off screen, and its least motion there moves nothing on it;
// the cube in view moving a few pixels does.
TEST_F(Display, OnlyMotionOnScreenCountsAsThePictureMoving) {
  TestScene t;
  Node aside = t.scene.create("aside");
  aside.setPosition({-3, 0, -4.94f});  // six centimetres ahead of the camera, three units aside
  t.scene.addDrawable(aside, t.scene.addMesh(cube(0.05f))).material.colour = {1, 1, 1, 1};
  TextureCache textures;
  Renderer r;
  std::string error;
  ASSERT_TRUE(r.init(textures, 0, 1, 320 * 180, error)) << error;
  r.draw(t.scene, 0, kW, kH);
  aside.setPosition({-2.99f, 0, -4.94f});  // a centimetre: tens of pixels, far off screen
  EXPECT_LT(r.motion(t.scene, 0.1, kW, kH), 1.0f) << "off screen";
  t.cube.setPosition({0.05f, 0, 0});  // 0.05 units, 5 ahead: about 5 pixels of this window
  EXPECT_GT(r.motion(t.scene, 0.1, kW, kH), 3.0f) << "on screen";
}

TEST_F(Display, RendererDrawsNothingForAZeroSizedWindow) {
  TestScene t;
  TextureCache textures;
  Renderer r;
  std::string error;
  ASSERT_TRUE(r.init(textures, 4, 0.5f, 0, error)) << error;
  r.draw(t.scene, 0, 0, 0);
  r.draw(t.scene, 0, kW, 0);
  EXPECT_EQ(r.stats().opaque, 0);
}

// ---- the UI ----

class DisplayUi : public Display {
 protected:
  void SetUp() override {
    Display::SetUp();
    if (IsSkipped()) return;
    AppConfig c;
    c.seed = 1;
    c.assetsDir = "/nonexistent";  // no resources needed: missing ones are empty
    app_ = std::make_unique<App>(c);
    app_->platform.trace.setCapture(true);
    session_->attach(app_->platform);
    app_->start();
    frames(3);
    // The program's own controls step aside, so the tests' controls are the only ones reachable.
    Node canvas = uiRoot(app_->platform);
    for (int i = 0; i < canvas.childCount(); ++i) canvas.child(i).setActive(false);
  }
  void TearDown() override {
    if (session_) session_->detach();
    session_->simulatePointer(-1, -1, false);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      session_->pollEvents();
      runFrame(*app_, 1.0f / 60.0f, session_);
      session_->render();
      session_->present();
    }
  }

  // A control of our own, drawn over everything else: centred `pos` reference pixels from the
  // middle of the canvas.
  Node control(const std::string& name, Vector2 pos, Node parent = {}) {
    return uiNode(app_->platform, name, parent ? parent : uiRoot(app_->platform), {0.5f, 0.5f}, pos,
                  {200, 100});
  }
  Node button(const std::string& name, Vector2 pos, int& clicks, Node parent = {}) {
    Node n = control(name, pos, parent);
    app_->platform.scene.addButton(n).onClick.push_back([&clicks] { ++clicks; });
    app_->platform.scene.addImage(n);
    return n;
  }

  // Where a node directly under the canvas shows, in window points.
  ScreenBox where(Node n) {
    const float scale = uiScale(kW, kH);
    const UiBox b = placeRect({0, 0, kW / scale, kH / scale, 1, 1}, *n.data()->rect, {1, 1});
    return toScreen(b, scale, kH);
  }

  void click(Node n, float dx = 0) {
    const ScreenBox b = where(n);
    const float x = (b.x0 + b.x1) / 2 + dx, y = (b.y0 + b.y1) / 2;
    session_->simulatePointer(x, y, false);
    frames(1);
    session_->simulatePointer(x, y, true);
    frames(1);
    session_->simulatePointer(x, y, false);
    frames(2);  // the press is noticed in one frame and carried out at the start of the next
  }

  void key(const std::string& name, bool shift = false) {
    session_->simulateKey(name, shift);
    frames(2);
  }

  std::unique_ptr<App> app_;
};

TEST_F(DisplayUi, APageFillingTheWindowVeilsTheSceneAndHidesWhatLiesUnderIt) {
  // A bright control made first lies under the page; the page's own colour keeps the veil known.
  Node under = control("TestUnder", {0, 0});
  app_->platform.scene.addRawImage(under).colour = {1, 0, 1, 1};
  Node page = control("TestPage", {0, 0});
  page.data()->rect->sizeDelta = {1920, 1080};  // the whole reference canvas, which is the window here
  const Colour paper{0.2f, 0.6f, 0.3f, 1};
  app_->platform.scene.addRawImage(page).colour = paper;
  frames(3);
  const Picture shot = grab();
  // The page's colour holds to the corners, the room showing softly through it (a fifth at most),
  // and nothing of the control under it shows in the middle.
  for (const test::Region r :
       {test::Region{0, 0, 3, 3}, test::Region{kW - 3, 0, kW, 3}, test::Region{0, kH - 3, 3, kH},
        test::Region{kW - 3, kH - 3, kW, kH}, test::Region{kW / 2 - 2, kH / 2 - 2, kW / 2 + 2, kH / 2 + 2}}) {
    const Colour c = test::meanColour(shot, r);
    EXPECT_NEAR(c.r, paper.r, 0.2f);
    EXPECT_NEAR(c.g, paper.g, 0.2f);
    EXPECT_NEAR(c.b, paper.b, 0.2f);
    EXPECT_GT(c.g, c.r + 0.2f);
  }
  const Colour middle = test::meanColour(shot, {kW / 2 - 2, kH / 2 - 2, kW / 2 + 2, kH / 2 + 2});
  EXPECT_LT(middle.r, 0.4f);
  EXPECT_LT(middle.b, 0.5f);

  // A static page is not drawn again, yet a press on it is still taken at once.
  int clicks = 0;
  Node b = button("TestOverPage", {300, 0}, clicks);
  frames(4);
  click(b);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DisplayUi, NoDirectionsTintBlowsTheMiddleOfAnySkyOutOrCrushesIt) {
  // A direction's tint at the far end of its swing: its colour pulled towards grey by 0.4, as the
  // sky takes it. The eight skies each under the ten directions, with the program's room and
  // figure; at most 2 % of the middle band of the picture may be pure white or pure black.
  const Colour directions[] = {
      Colors::ColorUp,   Colors::ColorDown,   Colors::ColorLeft,    Colors::ColorRight, Colors::ColorFront,
      Colors::ColorBack, Colors::ColorCenter, Colors::ColorScatter, Colors::ColorSelf,  Colors::ColorOthers};
  Scene& s = app_->platform.scene;
  for (const char* name : {"01", "02", "03", "04", "05", "06", "07", "08"}) {
    SkyMaterial* sky = app_->platform.resources.skyMaterial(name);
    ASSERT_NE(sky, nullptr) << name;
    s.setSkyMaterial(sky);
    for (const Colour d : directions) {
      SCOPED_TRACE(std::string("sky ") + name + ", direction colour " + std::to_string(d.r) + " " +
                   std::to_string(d.g) + " " + std::to_string(d.b));
      const Colour tint{0.5f - (0.5f - d.r) * 0.4f, 0.5f - (0.5f - d.g) * 0.4f, 0.5f - (0.5f - d.b) * 0.4f,
                        1};
      s.setSkyColour(sky->tintProperty == TintProperty::SkyTint ? "_SkyTint" : "_Tint", tint);
      session_->render();
      const Picture p = grab();
      int extreme = 0, all = 0;
      for (int y = p.height / 3; y < p.height * 2 / 3; ++y)
        for (int x = 0; x < p.width; ++x, ++all) {
          const std::uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
          const bool white = px[0] == 255 && px[1] == 255 && px[2] == 255;
          const bool black = px[0] == 0 && px[1] == 0 && px[2] == 0;
          extreme += white || black;
        }
      EXPECT_LE(extreme, all / 50);
    }
  }
}

TEST_F(DisplayUi, OnlyControlsAUserCouldReachTakeAPress) {
  Scene& s = app_->platform.scene;
  int open = 0, covered = 0, disabled = 0, grouped = 0, parent = 0;
  Node a = button("TestOpen", {-500, 200}, open);
  Node b = button("TestCovered", {-200, 200}, covered);
  Node cover = control("TestCover", {-200, 200});
  s.addImage(cover).colour = {0, 0, 0, 0.5f};
  Node c = button("TestDisabled", {100, 200}, disabled);
  c.button().setInteractable(false);
  Node group = control("TestGroup", {400, 200});
  s.addGroup(group).interactable = false;
  Node d = button("TestGrouped", {0, 0}, grouped, group);
  Node f = button("TestParent", {-500, -100}, parent);
  Node inner = uiNode(app_->platform, "TestInner", f, {0.5f, 0.5f}, {}, {80, 40});
  s.addImage(inner).colour = {1, 1, 1, 1};
  frames(1);

  click(a);
  EXPECT_EQ(open, 1);
  EXPECT_EQ(s.selected(), a);
  click(b);
  EXPECT_EQ(covered, 0) << "a picture over a button hides it from the pointer";
  click(c);
  EXPECT_EQ(disabled, 0);
  click(group);  // d fills the group's middle
  EXPECT_EQ(grouped, 0);
  group.group().setInteractable(true);
  click(group);
  EXPECT_EQ(grouped, 1);
  click(f);
  EXPECT_EQ(parent, 1) << "a picture inside a button passes the press on";
  a.setActive(false);
  click(a);
  EXPECT_EQ(open, 1);
  (void)d;
}

// Paced, as the desktop run loop runs: while the room moves it is drawn again as it moves, 4 to 10
// times a second of program time; held still (paused) it is drawn once at full size and then not
// again; a frame in between with nothing new on its UI is left undrawn, and one whose UI changed
// (here the pointer comes over a button, which lights) is drawn at once.
TEST_F(DisplayUi, PacedPicturesComeAsTheRoomMovesAndAChangedUiAtOnce) {
  int clicks = 0;
  Node b = button("Paced", {0, 0}, clicks);
  session_->simulatePointer(1, 1, false);
  frames(3);
  session_->pacePictures(true);
  auto drawnIn = [this](int n) {
    int drawn = 0;
    for (int i = 0; i < n; ++i) {
      frames(1);
      drawn += session_->drewFrame() ? 1 : 0;
    }
    return drawn;
  };
  const int moving = drawnIn(60);
  EXPECT_GE(moving, 4);
  EXPECT_LE(moving, 10);
  app_->platform.time.setTimeScale(0);
  frames(20);  // the last picture of the moving room, then the still one
  EXPECT_EQ(drawnIn(60), 0) << "a still room is not drawn again";
  const ScreenBox at = where(b);
  session_->simulatePointer((at.x0 + at.x1) / 2, (at.y0 + at.y1) / 2, false);
  frames(1);
  EXPECT_TRUE(session_->drewFrame()) << "the hover shows at once";
  frames(1);
  EXPECT_FALSE(session_->drewFrame()) << "and the frame after it, the same again, is left";
  app_->platform.time.setTimeScale(1);
  session_->pacePictures(false);
  frames(2);
  EXPECT_TRUE(session_->drewFrame()) << "unpaced, every frame is drawn";
  EXPECT_EQ(clicks, 0);
}

TEST_F(DisplayUi, DropdownsOpenAListAndTogglesFlip) {
  Scene& s = app_->platform.scene;
  Node dd = control("TestDropdown", {-500, 300});
  s.addDropdown(dd, {"One", "Two", "Three"});
  int picked = -1;
  dd.dropdown().onValueChanged([&picked](int v) { picked = v; });
  Node t = control("TestToggle", {-200, 300});
  s.addToggle(t, false);
  frames(1);

  click(t);
  EXPECT_TRUE(t.toggle().isOn());
  click(dd);
  EXPECT_EQ(s.selected(), dd);
  // The list opens below the dropdown; its third row is about two and a half rows down.
  const ScreenBox b = where(dd);
  const float scale = uiScale(kW, kH);
  const float row = dropdownFontSize((b.y1 - b.y0) / scale) * scale * 1.7f;
  const float x = (b.x0 + b.x1) / 2, y = b.y1 + row * 2.5f;
  session_->simulatePointer(x, y, false);
  frames(1);
  session_->simulatePointer(x, y, true);
  frames(1);
  session_->simulatePointer(x, y, false);
  frames(2);
  EXPECT_EQ(dd.dropdown().value(), 2);
  EXPECT_EQ(picked, 2);
}

TEST_F(DisplayUi, TheKeyboardMovesTheSelectionAndPressesIt) {
  Scene& s = app_->platform.scene;
  int left = 0, right = 0;
  Node a = button("TestLeft", {-600, -400}, left);
  Node b = button("TestRight", {-300, -400}, right);
  frames(1);
  s.select(a);
  key("Right");
  EXPECT_EQ(s.selected(), b);
  key("Return");
  EXPECT_EQ(right, 1);
  key("Left");
  EXPECT_EQ(s.selected(), a);
  key("Space");  // the pause key, never a press of the selection
  EXPECT_EQ(left, 0);
  key("Keypad Enter");
  EXPECT_EQ(left, 1);
  // Tab walks the controls a user can reach, in the order they were made, and wraps round.
  for (int i = 0; i < 200 && s.selected() != b; ++i) key("Tab");
  EXPECT_EQ(s.selected(), b);
  key("Tab", true);
  EXPECT_EQ(s.selected(), a);
  // A control that can no longer be reached is not pressed by Enter.
  a.button().setInteractable(false);
  key("Return");
  EXPECT_EQ(left, 1);
}

TEST_F(DisplayUi, EscapeClosesAnOpenListOrElseGoesToTheProgram) {
  Scene& s = app_->platform.scene;
  Node dd = control("TestDropdown", {-500, 300});
  s.addDropdown(dd, {"One", "Two"});
  frames(1);
  s.select(dd);
  key("Return");  // opens the list
  key("Down");
  session_->simulateKey("Escape");
  session_->pollEvents();
  EXPECT_FALSE(app_->platform.input.keyDown(Key::Escape)) << "the key closed the list";
  frames(1);
  EXPECT_EQ(dd.dropdown().value(), 0);
  key("Return");  // opens it again; Down and Enter pick the second entry
  key("Down");
  key("Return");
  EXPECT_EQ(dd.dropdown().value(), 1);
  // With no list open, the key is the program's.
  session_->simulateKey("Escape");
  session_->pollEvents();
  EXPECT_TRUE(app_->platform.input.keyDown(Key::Escape));
  frames(1);
}

// ---- the program's own scene ----

void advanceFrames(App& app, int frames) {
  for (int i = 0; i < frames; ++i) runFrame(app, 1.0f / 60.0f);
}

// Through the start page, centre 2 and its two information panels, pressing each button after
// `frames` frames at 60 a second.
void intoThePractice(App& app, int frames) {
  for (const char* name : {"BtnStart", "btnC2", "BtnNext", "BtnNext"}) {
    advanceFrames(app, frames);
    Node b = app.platform.scene.find(name);
    ASSERT_TRUE(b.reachable()) << name;
    b.button().click();
  }
}

// The program's own App (seed 3) in the suite's window, walked into the practice through the start
// page, the centre on `centre` and its two panels, a second apart; let go again at the end.
struct Practice {
  DesktopSession* session;
  App app;
  bool walked = false;
  static AppConfig config() {
    AppConfig c;
    c.seed = 3;
    c.assetsDir = CHAKRA_ASSETS_DIR;
    return c;
  }
  Practice(DesktopSession* s, const char* centre) : session(s), app(config()) {
    session->attach(app.platform);
    app.start();
    walked = true;
    for (const char* name : {"BtnStart", centre, "BtnNext", "BtnNext"}) {
      advanceFrames(app, 60);
      Node b = app.platform.scene.find(name);
      if (!b.reachable()) walked = false;
      if (walked) b.button().click();
    }
    EXPECT_TRUE(walked) << "through the start page and the panels of " << centre;
  }
  ~Practice() { session->detach(); }
};

// The caption's letters stand out from the band behind them by at least 4.5 : 1 (the
// common measure of legible text: relative luminances, plus 0.05 each) on every sky the program
// puts up, measured on the frames drawn. (It is the first App of the run to attach: the UI of an App
// attached after another one to the same session is not drawn, which the tests have not needed.)
TEST_F(Display, TheCaptionReadsOnEverySky) {
  AppConfig c;
  c.seed = 3;
  c.assetsDir = CHAKRA_ASSETS_DIR;
  App app(c);
  session_->attach(app.platform);
  app.start();
  auto advance = [&app](int frames) { advanceFrames(app, frames); };
  ASSERT_NO_FATAL_FAILURE(intoThePractice(app, 60));
  // sRGB to linear light, and the luminance the contrast measure uses.
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  auto relative = [&](Colour k) {
    return 0.2126f * linear(k.r) + 0.7152f * linear(k.g) + 0.0722f * linear(k.b);
  };
  // The middle of the caption's band: 84 reference pixels up, a third of them in this window.
  const test::Region band{kW / 2 - 60, kH - 28 - 12, kW / 2 + 60, kH - 28 + 12};
  SkyController& sky = app.sky;
  for (int place = 1; place <= 7; ++place) {
    SCOPED_TRACE("sky " + std::to_string(place + 1));
    sky.showSky(place);
    advance(120);  // the fade in
    app.narrator.showText("Is your focus more Up or Down?");
    session_->render();  // a first frame may bake the caption's font size
    session_->render();
    const Picture shot = grab();
    std::vector<float> lum;
    for (int y = band.y0; y < band.y1; ++y)
      for (int x = band.x0; x < band.x1; ++x) lum.push_back(relative(shot.at(x, y)));
    std::sort(lum.begin(), lum.end());
    // Light letters on a dark band, or dark letters (as the narration sets them) on a light one.
    const float behind = lum[lum.size() / 2];  // most of the band is band
    const float brightest = lum[lum.size() * 995 / 1000], darkest = lum[lum.size() * 5 / 1000];
    const float ratio = std::max((brightest + 0.05f) / (behind + 0.05f), (behind + 0.05f) / (darkest + 0.05f));
    EXPECT_GE(ratio, 4.5f) << "brightest " << brightest << ", darkest " << darkest << ", behind " << behind;
  }
  session_->detach();
}

// The pixels of `r` brighter than the middle of their row in it by more than `step`: the stars.
std::vector<std::pair<int, int>> brightDots(const Picture& p, test::Region r, float step) {
  std::vector<std::pair<int, int>> dots;
  std::vector<float> row;
  for (int y = r.y0; y < r.y1; ++y) {
    row.clear();
    for (int x = r.x0; x < r.x1; ++x) row.push_back(test::luminance(p.at(x, y)));
    std::vector<float> sorted = row;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const float middle = sorted[sorted.size() / 2];
    for (int x = r.x0; x < r.x1; ++x)
      if (row[static_cast<size_t>(x - r.x0)] > middle + step) dots.push_back({x, y});
  }
  return dots;
}

// The share of the dots of `a` that have one of `b` within a pixel.
float dotsMatched(const std::vector<std::pair<int, int>>& a, const std::vector<std::pair<int, int>>& b) {
  if (a.empty()) return 1.0f;
  int matched = 0;
  for (const auto& [x, y] : a)
    matched += std::any_of(b.begin(), b.end(), [&](const auto& d) {
      return std::abs(d.first - x) <= 1 && std::abs(d.second - y) <= 1;
    });
  return static_cast<float>(matched) / static_cast<float>(a.size());
}

// The live picture keeps its sky apart and washes it by the tint as it is laid under the scene:
// every sky shows the colours the full-size frame shows, its bright haze and glow among them (a
// kept sky that clipped its light at white had shown the haze grey), and the same stars, drawn at
// the window's size over the sky that is kept too small for them.
TEST_F(Display, EverySkyShowsTheSameColoursLiveAsAtFullSize) {
  Practice in(session_, "btnC2");
  ASSERT_TRUE(in.walked);
  App& app = in.app;
  const test::Region sky{kW / 20, kH / 5, kW / 4, kH * 2 / 5};  // left of the figure, under the bar
  const test::Region starry{kW / 40, kH / 8, kW / 3, kH / 2};
  SkyController& box = app.sky;
  int starrySkies = 0;
  for (int place = 0; place < 8; ++place) {
    SCOPED_TRACE("sky " + std::to_string(place + 1));
    box.showSky(place);
    advanceFrames(app, 120);  // the fade in
    session_->render(false, true);
    const Picture livePicture = grab();
    const Colour live = test::meanColour(livePicture, sky);
    session_->render(true, true);
    const Picture fullPicture = grab();
    const Colour full = test::meanColour(fullPicture, sky);
    const auto liveStars = brightDots(livePicture, starry, 0.05f), fullStars = brightDots(fullPicture, starry, 0.05f);
    if (fullStars.size() >= 10) ++starrySkies;
    EXPECT_GE(dotsMatched(fullStars, liveStars), 0.8f) << fullStars.size() << " star pixels at full size, "
                                                       << liveStars.size() << " live";
    EXPECT_GE(dotsMatched(liveStars, fullStars), 0.8f) << "live stars where the full-size frame has none";
    const float apart = std::max({std::fabs(live.r - full.r), std::fabs(live.g - full.g), std::fabs(live.b - full.b)});
    EXPECT_LT(apart, 4.0f / 255.0f) << "live " << live.r * 255 << ", " << live.g * 255 << ", " << live.b * 255
                                    << "; full size " << full.r * 255 << ", " << full.g * 255 << ", "
                                    << full.b * 255;
  }
  EXPECT_GE(starrySkies, 2) << "the night skies show stars";
}

TEST_F(Display, TheProgramsSceneMovesFromFrameToFrameAndNotWithoutOne) {
  AppConfig c;
  c.seed = 3;
  c.assetsDir = CHAKRA_ASSETS_DIR;
  App app(c);
  session_->attach(app.platform);
  app.start();
  auto advance = [&app](int frames) { advanceFrames(app, frames); };
  // Through the start screen, a centre and its panels, on to follow mode.
  ASSERT_NO_FATAL_FAILURE(intoThePractice(app, 120));
  std::string caption;
  for (int i = 0; i < 90 && caption.rfind("Follow", 0) != 0; ++i) {
    advance(30);
    caption = app.platform.scene.find("Text").text().text();
  }
  ASSERT_EQ(caption.rfind("Follow", 0), 0u) << caption;

  const test::Region scene{0, kH / 6, kW, kH * 5 / 6};  // below the toolbars, above the caption
  session_->render();
  const Picture a = grab();
  session_->render();
  EXPECT_LT(test::difference(a, grab(), scene), 0.001f) << "the same moment draws the same picture";
  advance(60);
  session_->render();
  EXPECT_GT(test::difference(a, grab(), scene), 0.005f)
      << "a second later the markers, room and figure have moved";
  session_->detach();
}

// On a software renderer the live picture draws the room small and scales it up, and the figures
// and symbols again at the window's own size: where the figures show, the live frame stays close
// to the full-size frame of the same moment (36 dB or more), in a window of 1280 x 720 and one of
// 1920 x 1080. A scene held still (paused) is drawn once at full size, closer still. Where the
// figures show is found by hiding them: the pixels of the full-size frame that change.
TEST_F(Display, WhereTheFiguresShowTheLiveFrameKeepsCloseToTheFullSizeOne) {
  Practice in(session_, "btnC4");
  App& app = in.app;
  struct Size {  // the suite's size back, however this ends
    ~Size() { session_->resize(kW, kH); }
  } size;
  auto frame = [&app] {
    session_->pollEvents();
    runFrame(app, 1.0f / 60.0f, session_);
  };
  ASSERT_TRUE(in.walked);
  advanceFrames(app, 600);  // ten seconds into the practice: the figure seated, a symbol on it
  std::vector<DrawableData*> figures;
  for (const auto& n : app.platform.scene.nodes())
    if (n->drawable && n->drawable->visible && !n->drawable->bones.empty()) figures.push_back(n->drawable.get());
  ASSERT_FALSE(figures.empty());
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    session_->resize(w, h);
    for (int i = 0; i < 3; ++i) {  // the program learns the window's size, the driver its buffers'
      frame();
      session_->render(false, true);
      session_->present();
    }
    session_->pacePictures(false);
    session_->render(false, true);
    const Picture live = grab();
    ASSERT_EQ(live.width, w);
    ASSERT_EQ(live.height, h);
    session_->render(true, true);
    const Picture full = grab();
    for (DrawableData* f : figures) f->visible = false;
    session_->render(true, true);
    const Picture bare = grab();
    for (DrawableData* f : figures) f->visible = true;
    const test::Region box = test::changedBox(full, bare, 0.03f);
    ASSERT_GT(box.x1 - box.x0, w / 20) << "the figure shows";
    ASSERT_GT(box.y1 - box.y0, h / 5);
    const double close = test::psnr(full, live, box);
    std::printf("figures of the live frame at %d x %d: %.1f dB\n", w, h, close);
    EXPECT_GE(close, 36.0);
    EXPECT_LT(test::psnr(full, bare, box), 25.0) << "a measure that tells the figure from none";

    // Paused: the scene holds still and is drawn at full size, once.
    session_->pacePictures(true);
    app.platform.time.setTimeScale(0);
    for (int i = 0; i < 2; ++i) {  // the first picture after the bare one sees the figures come back
      frame();
      session_->render(false, true);
    }
    const Picture held = grab();
    session_->render(true, true);  // the full-size frame of this moment
    const double still = test::psnr(grab(), held, box);
    std::printf("figures of the still frame at %d x %d: %.1f dB\n", w, h, still);
    EXPECT_GE(still, 36.0);
    app.platform.time.setTimeScale(1);
    session_->pacePictures(false);
  }
}

// A real run has one App, but a session outlives its App: an App attached after another draws its
// figures as the first one did, though the renderer had known the first App's nodes (here still
// alive, so none of the second's can share an address with them). Where the figures show is found
// by hiding them, as above.
TEST_F(Display, AnAppAttachedAfterAnotherDrawsItsFiguresAsTheFirstDid) {
  auto figures = [](App& app) {
    std::vector<DrawableData*> found;
    for (const auto& n : app.platform.scene.nodes())
      if (n->drawable && n->drawable->visible && !n->drawable->bones.empty()) found.push_back(n->drawable.get());
    return found;
  };
  Practice first(session_, "btnC4");
  ASSERT_TRUE(first.walked);
  advanceFrames(first.app, 600);
  session_->render(true, true);
  const Picture before = grab();
  for (DrawableData* f : figures(first.app)) f->visible = false;
  session_->render(true, true);
  const test::Region box = test::changedBox(before, grab(), 0.03f);
  for (DrawableData* f : figures(first.app)) f->visible = true;
  ASSERT_GT(box.x1 - box.x0, kW / 20) << "the figure shows";
  ASSERT_GT(box.y1 - box.y0, kH / 5);

  Practice second(session_, "btnC4");
  ASSERT_TRUE(second.walked);
  advanceFrames(second.app, 600);
  session_->render(true, true);
  const Picture after = grab();
  EXPECT_GE(test::psnr(before, after, box), 40.0) << "the second App's figures as the first's";
}

// ---- textures ----

TEST_F(Display, TexturesOverTheBudgetGoOnceLongUnusedAndComeBackWhenNeeded) {
  auto picture = [](std::uint8_t v) {
    auto p = cr::makeShared<cr::Picture>();
    p->width = p->height = 64;
    p->rgba.assign(64 * 64 * 4, v);
    return Sprite(p);
  };
  const size_t one = 64 * 64 * 4 * 4 / 3 + 64;  // a picture with its mip chain, about 21.8 KB
  TextureCache cache(2 * one + 1000);           // room for two
  const Sprite a = picture(10), b = picture(20), c = picture(30);
  EXPECT_NE(cache.get(a), 0u);
  EXPECT_NE(cache.get(b), 0u);
  const unsigned onScreen = cache.get(c);
  EXPECT_NE(onScreen, 0u);
  EXPECT_GT(cache.bytes(), 2 * one - 1000);
  cache.endFrame();
  for (int i = 0; i < 60; ++i) {
    cache.get(c);
    cache.endFrame();
  }
  EXPECT_EQ(cache.size(), 3u) << "nothing goes a moment after it was drawn";
  for (int i = 0; i < 400; ++i) {
    EXPECT_EQ(cache.get(c), onScreen) << "the picture in use keeps its texture";
    cache.endFrame();
  }
  EXPECT_EQ(cache.size(), 2u) << "one picture unused for seconds went, which brought the cache within budget";
  EXPECT_LE(cache.bytes(), 2 * one + 1000);
  EXPECT_NE(cache.get(a), 0u) << "a picture that went is made again when it is needed";
  EXPECT_NE(cache.get(b), 0u);
  cache.endFrame();
  TextureCache roomy;  // far within its budget, a picture unused for a minute goes all the same
  roomy.get(a);
  roomy.get(c);
  for (int i = 0; i < 61 * 60; ++i) {
    roomy.get(c);
    roomy.endFrame();
  }
  EXPECT_EQ(roomy.size(), 1u);
  EXPECT_EQ(cache.get(Sprite{}), 0u);
  auto damaged = cr::makeShared<cr::Picture>();
  damaged->width = damaged->height = 8;  // no pixels
  EXPECT_EQ(cache.get(damaged), 0u);
}

// ---- sound ----

AudioClip tone(float seconds, const char* name) {
  auto c = makeShared<ClipData>();
  c->name = name;
  c->rate = 22050;
  c->channels = 1;
  c->samples.assign(static_cast<size_t>(seconds * c->rate), std::int16_t{3277});  // a tenth of full scale
  return c;
}

// A one-second 16-bit mono WAV file of a steady tone at `rate`.
std::string writeWav(const std::string& name, int rate) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(rate) * 2;
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (int i = 0; i < rate; ++i) u16(static_cast<std::uint16_t>(i % 64 < 32 ? 3000 : -3000));
  return path;
}

TEST(Sound, ClipsAreHeldWithinTheBudgetAndTheirSamplesFreedWhenTheyGo) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const int rate = MixerAudio::kDeviceRate;
  const std::string pa = writeWav("chakra_sound_a.wav", rate), pb = writeWav("chakra_sound_b.wav", rate),
                    pc = writeWav("chakra_sound_c.wav", 16000);
  Platform p;
  MixerAudio mixer(static_cast<size_t>(rate) * 2 + 1000, 300);  // room for one second; idle after 0.3 s
  ASSERT_TRUE(mixer.open(p));
  Node voice = p.scene.create("myNoteSource");
  p.scene.addAudioSource(voice);
  p.scene.setAudioOut(&mixer);
  const AudioClip a = Resources::loadWav(pa, "a"), b = Resources::loadWav(pb, "b"),
                  c = Resources::loadWav(pc, "c");
  ASSERT_TRUE(a && b && c);

  voice.audio().playOneShot(a);
  EXPECT_TRUE(mixer.playing(voice.data()));
  EXPECT_EQ(a->samples.size(), static_cast<size_t>(rate));
  EXPECT_EQ(mixer.heldBytes(), static_cast<size_t>(rate) * 2)
      << "a clip at the device's rate plays from its own samples";

  voice.audio().stop();
  voice.audio().playOneShot(b);
  EXPECT_TRUE(mixer.playing(voice.data()));
  EXPECT_TRUE(a->samples.empty()) << "the clip that made room has its samples freed";
  EXPECT_EQ(mixer.convertedClips(), 1u);

  voice.audio().stop();
  voice.audio().playOneShot(c);
  EXPECT_TRUE(mixer.playing(voice.data()));
  EXPECT_TRUE(c->samples.empty()) << "a converted clip keeps only its converted copy";
  EXPECT_TRUE(b->samples.empty());
  EXPECT_GT(mixer.heldBytes(), static_cast<size_t>(rate) * 2 * 9 / 10)
      << "about a second at the device's rate";
  EXPECT_LE(mixer.heldBytes(), static_cast<size_t>(rate) * 2 + 1000);

  voice.audio().stop();
  voice.audio().playOneShot(a);
  EXPECT_TRUE(mixer.playing(voice.data())) << "a clip that went is decoded again from its file";
  EXPECT_LE(mixer.heldBytes(), static_cast<size_t>(rate) * 2 + 1000);
  mixer.trim();
  EXPECT_EQ(mixer.convertedClips(), 1u) << "a playing clip is kept";
  voice.audio().stop();
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  mixer.trim();
  EXPECT_EQ(mixer.convertedClips(), 0u) << "a clip left unplayed for the idle time goes";
  EXPECT_TRUE(a->samples.empty());
  p.scene.setAudioOut(nullptr);
  mixer.close();
  for (const std::string& f : {pa, pb, pc}) std::filesystem::remove(f);
}

TEST(Sound, PlayersPlayStopLoopAndTakeTheirVolumeAtOnce) {
  // No sound device: the program runs on silently, with a diagnostic line.
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    Platform p;
    std::vector<std::string> lines;
    p.setLogSink([&lines](std::string_view l) { lines.emplace_back(l); });
    MixerAudio none;
    EXPECT_FALSE(none.open(p));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("running silently"), std::string::npos);
  }
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  Platform p;
  MixerAudio mixer;
  ASSERT_TRUE(mixer.open(p));
  Node voice = p.scene.create("myNoteSource"), ambient = p.scene.create("myEnvSource");
  p.scene.addAudioSource(voice);
  p.scene.addAudioSource(ambient).loop = true;
  const AudioClip shortClip = tone(0.05f, "short"), longClip = tone(5, "long");
  // A player the program started before the sound device was attached starts when it is.
  ambient.audio().setClip(longClip);
  ambient.audio().play();
  p.scene.setAudioOut(&mixer);
  EXPECT_TRUE(mixer.playing(ambient.data()));
  EXPECT_FALSE(mixer.playing(voice.data()));
  ambient.audio().stop();

  voice.audio().setVolume(0.5f);
  voice.audio().playOneShot(longClip, 0.5f);
  EXPECT_TRUE(mixer.playing(voice.data()));
  EXPECT_EQ(mixer.volumeOf(voice.data()), 32);  // 0.5 x 0.5 of full volume
  voice.audio().setVolume(1);
  EXPECT_EQ(mixer.volumeOf(voice.data()), 64);
  voice.audio().stop();
  EXPECT_FALSE(mixer.playing(voice.data()));

  voice.audio().playOneShot(shortClip);
  ambient.audio().setClip(shortClip);
  ambient.audio().play();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_FALSE(mixer.playing(voice.data())) << "a one-shot ends";
  EXPECT_TRUE(mixer.playing(ambient.data())) << "the ambient player loops";
  EXPECT_EQ(mixer.convertedClips(), 2u) << "each clip is converted once";
  voice.audio().playOneShot({});  // an empty clip is silence
  EXPECT_FALSE(mixer.playing(voice.data()));
  p.scene.setAudioOut(nullptr);
}

TEST(Sound, EveryPlayerIsHeldAndGoesOnAndFollowsTheListenersLevels) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  Platform p;
  MixerAudio mixer;
  ASSERT_TRUE(mixer.open(p));
  const struct {
    const char* name;
    SoundKind kind;
  } kPlayers[] = {{"myNoteSource", SoundKind::Voice},
                  {"myIntroSource", SoundKind::Voice},
                  {"myEnvSource", SoundKind::Soundscape},
                  {"myLaughSource", SoundKind::Bell}};
  std::vector<Node> players;
  for (const auto& k : kPlayers) {
    players.push_back(p.scene.create(k.name));
    p.scene.addAudioSource(players.back()).kind = k.kind;
  }
  p.scene.setAudioOut(&mixer);
  const AudioClip longClip = tone(5, "long");
  for (Node n : players) n.audio().playOneShot(longClip);

  p.scene.holdAudio(true);
  for (Node n : players) {
    SCOPED_TRACE(n.name());
    EXPECT_TRUE(mixer.held(n.data()));
    EXPECT_TRUE(mixer.playing(n.data())) << "held, not stopped";
  }
  p.scene.holdAudio(false);
  for (Node n : players) EXPECT_FALSE(mixer.held(n.data())) << n.name();

  players[0].audio().playOneShot(tone(0.2f, "short"));
  p.scene.holdAudio(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_TRUE(mixer.playing(players[0].data())) << "a held line waits where it is";
  p.scene.holdAudio(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_FALSE(mixer.playing(players[0].data())) << "and ends once it goes on";

  // The listener's levels reach the device at once (heard after a glide); a clip's scale cannot lift one.
  SoundLevels& levels = p.scene.soundLevels();
  players[2].audio().playOneShot(longClip, 3.0f);
  players[2].audio().setVolume(0.1f);
  EXPECT_EQ(mixer.volumeOf(players[2].data()), 38);  // 0.1 x 3 of full volume
  levels.setPercent(SoundKind::Soundscape, 50);
  EXPECT_EQ(mixer.volumeOf(players[2].data()), 4);  // 50 % is 20 dB under full
  players[1].audio().playOneShot(longClip, 1.5f);
  levels.setPercent(SoundKind::Voice, 60);
  EXPECT_EQ(mixer.volumeOf(players[1].data()), 20) << "1.5 is held to full, then 60 % (-16 dB)";
  levels.toggleMute();
  for (Node n : players) EXPECT_EQ(mixer.volumeOf(n.data()), 0) << n.name();
  levels.toggleMute();
  EXPECT_EQ(mixer.volumeOf(players[3].data()), 128);
  p.scene.setAudioOut(nullptr);
}

}  // namespace
}  // namespace cr
