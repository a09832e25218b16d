// Reduced motion: the camera's orbit, the room's swing and the markers' swing hold still on screen
// (in the world transforms the frame is drawn from), while the program's own values go on moving
// and the trace is the same as without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "camera/OrbitCamera.h"
#include "chakra/CentreCycle.h"
#include "chakra/DirectionButtons.h"
#include "components/AppConfig.h"
#include "support/TestApp.h"

namespace cr::test {
namespace {

Vector3 drawnAt(const Scene& s, Node n) {
  const Matrix4& m = s.worldTransform(n).matrix;
  return {m.m[12], m.m[13], m.m[14]};
}
float distance(Vector3 a, Vector3 b) { return Vector3::distance(a, b); }
float angleBetween(Quaternion a, Quaternion b) {
  const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2 * std::acos(std::min(1.0f, dot)) * 57.29578f;
}

// A practice with the Up direction swinging and the camera turning to the side, with reduced
// motion on or off as the last run left it.
struct Practice {
  explicit Practice(bool reduced) : t(config(reduced)) {
    t.frames(5);
    EXPECT_TRUE(t.press("BtnStart"));
    t.frames(3);
    EXPECT_TRUE(t.press("BtnOptions"));  // ends the introduction
    EXPECT_TRUE(t.press("BtnOptions"));
    t.frames(2);
    t.clearTrace();
    t->directionUp.pushButton();
    t->camera.turnTo(90);  // as a turn of the view asks
  }
  static AppConfig config(bool reduced) {
    AppConfig c = testConfig();
    Preferences p;
    p.reducedMotion = reduced;
    c.remembered = p;
    return c;
  }
  Scene& scene() { return t.platform().scene; }
  TestApp t;
};

TEST(ReducedMotion, TheViewTheRoomAndTheMarkersHoldStillOnScreenWhileTheirValuesMove) {
  Practice still(true);
  Scene& s = still.scene();
  CentreCycle& chakra = still.t->cycle;
  OrbitCamera& camera = still.t->camera;
  const Node marker = s.find("Chakra"), room = s.find("roomF"), rig = s.find("holdCamera");
  float markerSwing = 0, roomMoved = 0, rigMoved = 0;
  const Vector3 roomFirst = room.position();
  for (int frame = 0; frame < 90; ++frame) {  // 1.5 s: the swing goes out, the rig turns 90 degrees
    SCOPED_TRACE(frame);
    still.t.frames(1);
    // The marker follows the body, at the swing's rest; the room stands where it stood at start-up.
    markerSwing = std::max(markerSwing, distance(marker.position(), chakra.markerAnchor()));
    roomMoved = std::max(roomMoved, distance(room.position(), roomFirst));
    rigMoved = std::max(rigMoved, distance(rig.position(), camera.rigPosition(90)));
    ASSERT_LT(distance(drawnAt(s, marker), chakra.markerAnchor()), 1e-4f);
    ASSERT_LT(distance(drawnAt(s, room), chakra.roomPiece("roomF").origPos), 1e-4f);
    // The view is drawn from where the turn is going, at once.
    ASSERT_LT(distance(drawnAt(s, rig), camera.rigPosition(90)), 1e-4f);
    ASSERT_LT(angleBetween(s.worldTransform(s.mainCamera).rotation, Quaternion::euler(camera.pitch(), 90, 0)),
              0.1f);
  }
  EXPECT_GT(markerSwing, 0.05f);
  EXPECT_GT(roomMoved, 1.0f);
  EXPECT_GT(rigMoved, 1.0f);  // it glided there
  EXPECT_NE(camera.angle(), 180);

  // Without it, what is drawn is where things are.
  Practice moving(false);
  moving.t.frames(30);
  Scene& m = moving.scene();
  for (const char* name : {"Chakra", "roomF", "holdCamera"})
    EXPECT_LT(distance(drawnAt(m, m.find(name)), m.find(name).position()), 1e-4f) << name;
}

TEST(ReducedMotion, TheProgramRunsAndIsTracedAsWithoutIt) {
  Practice still(true), moving(false);
  for (int second = 0; second < 40; ++second) {
    still.t.frames(60);
    moving.t.frames(60);
  }
  const std::vector<std::string>& a = still.t.platform().trace.lines();
  const std::vector<std::string>& b = moving.t.platform().trace.lines();
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace cr::test
