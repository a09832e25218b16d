// The room's sound through a practice: the soundscape plays on under the user's changes, and the
// pause holds every player where it is until Resume.
#include <cmath>

#include "narration/NarrationFixture.h"
#include "shell/ShellFixture.h"

namespace cr {
namespace {

using test::ShellTest;

class SoundHeld : public ShellTest {
 protected:
  // Runs before each test, so every case starts with the introduction already over.
  void SetUp() override { endIntroduction(); }
  Narrator& ex() { return t->narrator; }
  // Playing alone is not enough, because a muted source still reports that it plays; the volume
  // has to be above zero too.
  bool roomSounds() { return ex().ambientPlayer().isPlaying() && ex().ambientPlayer().effectiveVolume() > 0; }
};

TEST_F(SoundHeld, TheSoundscapePlaysOnThroughThreeActivityChanges) {
  ASSERT_TRUE(roomSounds()) << "the centre's soundscape plays once a centre is chosen";
  const struct {
    double at;
    const char* activity;
  } kChanges[] = {{20, "BtnYoga"}, {50, "BtnTaiChi"}, {80, "BtnWalk"}};
  const float dt = 1.0f / 60;
  int frames = 0, sounding = 0, changes = 0;
  for (double u = 0; u < 120; u += dt) {
    // A change fires in the one frame whose span from u to u + dt contains its time, so each
    // activity is pressed once even though u never lands exactly on 20, 50 or 80.
    for (const auto& c : kChanges)
      if (u < c.at && u + dt >= c.at) {
        ASSERT_TRUE(t.press("BtnAct"));
        ASSERT_TRUE(t.press(c.activity)) << c.activity;
        ++changes;
      }
    t.frames(1, dt);
    ++frames;
    sounding += roomSounds() ? 1 : 0;
  }
  EXPECT_EQ(changes, 3);
  // At 60 frames a second the two minutes give about 7200 frames, so some 360 of them, six
  // seconds, may be silent around the changes.
  EXPECT_GE(static_cast<double>(sounding) / frames, 0.95);
}

TEST_F(SoundHeld, PauseHoldsEveryPlayerWhereItIsAndResumeGoesOnFromThere) {
  const AudioClip longClip = test::fakeClip("long");  // three seconds
  ex().voicePlayer().playOneShot(longClip);
  ex().introPlayer().playOneShot(longClip);
  ex().musicPlayer().playOneShot(longClip);
  t.frames(30);  // half a second in
  const AudioSource players[] = {ex().voicePlayer(), ex().introPlayer(), ex().musicPlayer(), ex().ambientPlayer()};
  float before[4];
  for (int i = 0; i < 4; ++i) before[i] = players[i].data()->position;

  ASSERT_TRUE(t.press("BtnPause"));
  t.run(10);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(players[i].name());
    // A held player still counts as playing; only its position stands still.
    EXPECT_TRUE(players[i].isPlaying());
    EXPECT_TRUE(players[i].isHeld());
    EXPECT_FLOAT_EQ(players[i].data()->position, before[i]);
  }

  ASSERT_TRUE(t.press("BtnPause"));
  t.run(1);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(players[i].name());
    EXPECT_FALSE(players[i].isHeld());
    const float len = players[i].clip()->length();
    // The position may have wrapped at the clip's end, so the length is added before the remainder
    // is taken. In a three-second clip, going from 2.5 to 0.5 gives 0.5 - 2.5 + 3 = 1 second, and
    // 0.5 to 1.5 gives 4, again 1 after the remainder. The tolerance is a little over one frame.
    EXPECT_NEAR(std::fmod(players[i].data()->position - before[i] + len, len), 1.0f, 0.02f);
  }
}

TEST_F(SoundHeld, TheMKeyMutesEverySoundAndGivesItBack) {
  keyFrame(Key::Mute);
  EXPECT_TRUE(t.platform().scene.soundLevels().muted());
  EXPECT_EQ(ex().ambientPlayer().effectiveVolume(), 0.0f);
  EXPECT_TRUE(ex().ambientPlayer().isPlaying()) << "muted, not stopped";
  keyFrame(Key::Mute);
  EXPECT_FALSE(t.platform().scene.soundLevels().muted());
  EXPECT_FLOAT_EQ(ex().ambientPlayer().effectiveVolume(), 0.1f);
}

}  // namespace
}  // namespace cr
