// The audio model: players held where they are and let go on, and the listener's levels, which
// every player's effective volume (traced) follows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace cr {
namespace {

// Builds a silent mono clip in memory at 1000 samples a second, so 4 seconds are 4000 samples and
// no file is needed.
AudioClip clip(const char* name, float seconds) {
  auto c = makeShared<ClipData>();
  c->name = name;
  c->rate = 1000;
  c->channels = 1;
  c->samples.assign(static_cast<size_t>(seconds * 1000), 0);
  return c;
}

struct Players {
  Platform p;
  Node voice, ambient, bell;
  Players() {
    voice = p.scene.create("voice");
    ambient = p.scene.create("ambient");
    bell = p.scene.create("bell");
    p.scene.addAudioSource(voice).kind = SoundKind::Voice;
    AudioSourceData& a = p.scene.addAudioSource(ambient);
    a.kind = SoundKind::Soundscape;
    a.loop = true;
    a.volume = 0.1f;
    p.scene.addAudioSource(bell).kind = SoundKind::Bell;
    // The trace is attached after the sources are set up. Tests that count events still call
    // volumes() first to drop what came before.
    p.trace.setCapture(true);
    p.scene.setTrace(&p.trace);
  }
  float position(Node n) { return n.audio().data()->position; }
  // Returns the volume events traced since the last call and clears all captured lines, so each
  // call sees only what happened in between.
  std::vector<std::string> volumes() {
    std::vector<std::string> out;
    for (const auto& l : p.trace.lines())
      if (l.find("\"ev\":\"volume\"") != std::string::npos) out.push_back(l);
    p.trace.clearLines();
    return out;
  }
};

TEST(AudioHold, HeldPlayersKeepTheirPlaceAndGoOnFromIt) {
  Players s;
  s.voice.audio().playOneShot(clip("line", 4));
  s.ambient.audio().playOneShot(clip("room", 3));
  s.bell.audio().playOneShot(clip("bowl", 10));
  s.p.scene.advanceAudio(2.5f);
  s.p.scene.holdAudio(true);
  // A minute is longer than each of the clips, so a player that ignored the hold would have ended
  // or looped.
  s.p.scene.advanceAudio(60);
  for (Node n : {s.voice, s.ambient, s.bell}) {
    SCOPED_TRACE(n.name());
    EXPECT_TRUE(n.audio().isPlaying());
    EXPECT_TRUE(n.audio().isHeld());
    EXPECT_FLOAT_EQ(s.position(n), 2.5f);
  }
  // Something the user asks for while the others wait plays at once.
  s.bell.audio().playOneShot(clip("bowl", 10));
  // The bell's new clip starts from 0 and is not held, while the voice stays at 2.5 under the same
  // hold.
  s.p.scene.advanceAudio(1);
  EXPECT_FALSE(s.bell.audio().isHeld());
  EXPECT_FLOAT_EQ(s.position(s.bell), 1);
  EXPECT_FLOAT_EQ(s.position(s.voice), 2.5f);

  s.p.scene.holdAudio(false);
  s.p.scene.advanceAudio(1);
  EXPECT_FLOAT_EQ(s.position(s.voice), 3.5f);
  // The room clip lasts 3 seconds: 2.5 + 1 = 3.5, which wraps to 0.5.
  EXPECT_NEAR(s.position(s.ambient), 0.5f, 1e-5) << "the loop goes round from where it was";
  // The voice would reach 4.5 in a clip of 4 seconds, so it stops.
  s.p.scene.advanceAudio(1);
  EXPECT_FALSE(s.voice.audio().isPlaying()) << "the line ends where it would have";
  // A player stopped while held is not held any more, and a hold leaves stopped players alone.
  s.p.scene.holdAudio(true);
  s.ambient.audio().stop();
  EXPECT_FALSE(s.ambient.audio().isHeld());
  // Letting go must resume only players that are still held, or it would start the stopped one
  // again.
  s.p.scene.holdAudio(false);
  EXPECT_FALSE(s.ambient.audio().isPlaying());
}

TEST(SoundLevels, EveryPlayerFollowsTheLevelOfItsKindTheMuteAndTheFade) {
  Players s;
  SoundLevels& levels = s.p.scene.soundLevels();
  const struct {
    const char* what;
    int voice, soundscape, bell;
    bool muted;
    float fade;
    float wantVoice, wantAmbient, wantBell;
  } kCases[] = {
      {"as set", 100, 100, 100, false, 1, 1, 0.1f, 1},
      {"per kind: 4 dB a tenth", 50, 20, 0, false, 1, 0.1f, 0.1f * 0.025118864f, 0},
      {"clamped", 150, -5, 100, false, 1, 1, 0, 1},
      {"muted", 80, 80, 80, true, 1, 0, 0, 0},
      {"the sleep fade spares the bell", 100, 100, 60, false, 0.25f, 0.25f, 0.025f, 0.15848932f},
  };
  // The wanted values multiply the player's own volume, the gain of its kind and, except for the
  // bell, the fade. At 50 percent the gain is five steps of 4 dB down, -20 dB or 0.1. The
  // soundscape at 20 percent is -32 dB, about 0.0251, times its own 0.1. The bell at 60 percent is
  // -16 dB, about 0.158, with the fade of 0.25 left out.
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.what);
    levels.setPercent(SoundKind::Voice, k.voice);
    levels.setPercent(SoundKind::Soundscape, k.soundscape);
    levels.setPercent(SoundKind::Bell, k.bell);
    levels.setMuted(k.muted);
    levels.setFade(k.fade);
    EXPECT_FLOAT_EQ(s.voice.audio().effectiveVolume(), k.wantVoice);
    EXPECT_FLOAT_EQ(s.ambient.audio().effectiveVolume(), k.wantAmbient);
    EXPECT_FLOAT_EQ(s.bell.audio().effectiveVolume(), k.wantBell);
  }
  // Percentages are clamped when they are stored, so reading them back gives 0 to 100 and not the
  // number passed in.
  levels.setPercent(SoundKind::Voice, 150);
  levels.setPercent(SoundKind::Bell, -5);
  EXPECT_EQ(levels.percent(SoundKind::Voice), 100);
  EXPECT_EQ(levels.percent(SoundKind::Bell), 0);
  levels.setPercent(SoundKind::Bell, 100);

  // The trace shows each player's effective volume when it changes, and only then.
  levels.setFade(1);
  levels.setMuted(false);
  levels.setPercent(SoundKind::Soundscape, 100);
  // Drops the events caused by restoring the levels, so the next call sees the mute alone.
  s.volumes();
  levels.toggleMute();
  auto v = s.volumes();
  ASSERT_EQ(v.size(), 3u);
  for (const auto& l : v) EXPECT_NE(l.find("\"value\":0"), std::string::npos) << l;
  levels.toggleMute();
  v = s.volumes();
  ASSERT_EQ(v.size(), 3u);
  // Events come in the order the sources were added, so index 1 is the ambient player.
  EXPECT_NE(v[1].find("\"source\":\"ambient\""), std::string::npos);
  EXPECT_NE(v[1].find("\"value\":0.1"), std::string::npos) << v[1];
  // Both calls set the value already in force, so neither may add a line to the trace.
  levels.setPercent(SoundKind::Bell, 100);  // no change
  s.ambient.audio().setVolume(0.1f);
  EXPECT_TRUE(s.volumes().empty());
  levels.setPercent(SoundKind::Soundscape, 50);
  v = s.volumes();
  ASSERT_EQ(v.size(), 1u) << "only the soundscape's player changed";
  // Half level is a gain of 0.1, times the player's own 0.1.
  EXPECT_NE(v[0].find("\"value\":0.01"), std::string::npos) << v[0];
  EXPECT_EQ(soundKindName(SoundKind::Soundscape), "soundscape");
}

TEST(SoundLevels, EveryTenthIsAnEqualStepOfLoudnessDownToOff) {
  // The steps start at 10 because level 0 is silence, which has no finite value in decibels.
  for (int p = 10; p < 100; p += 10) {
    SCOPED_TRACE(p);
    const double step = 20 * std::log10(SoundLevels::levelGain(p + 10) / SoundLevels::levelGain(p));
    EXPECT_NEAR(step, 4.0, 1e-3);
  }
  EXPECT_EQ(SoundLevels::levelGain(100), 1.0f);
  // From 100 down to 10 there are nine steps of 4 dB, which makes -36.
  EXPECT_NEAR(20 * std::log10(SoundLevels::levelGain(10)), -36.0, 1e-3);
  // Zero is true silence and not one more 4 dB step down, which would still be audible at a gain
  // of 0.01.
  EXPECT_EQ(SoundLevels::levelGain(0), 0.0f);
  EXPECT_EQ(SoundLevels::levelGain(-5), 0.0f);
  EXPECT_EQ(SoundLevels::levelGain(150), 1.0f);
}

}  // namespace
}  // namespace cr
