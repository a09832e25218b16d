// The listener's volumes: one level for each kind of sound (the two narrators' voice, the
// centre's soundscape, the singing bowl), each 0..100 %, a mute over all of them, and a fade of
// the voice and the soundscape (the sleep timer's last minute; the bowl that ends it rings on).
//
// A level is a step of loudness, not of amplitude: each 10 % is 4 dB, from full at 100 % to -36 dB
// at 10 %, and 0 % is off, so every step of the settings' dropdowns sounds as big as the next. A
// remembered level is the step the user chose and plays as that step.
//
// Every audio player has a kind. What a player sounds at, its effective volume, is its own volume
// times the gain of its kind:
//
//   gain(kind) = levelGain(percent(kind))  x  (muted ? 0 : 1)  x  (kind == Bell ? 1 : fade)
//
// The scene owns one SoundLevels; any change re-applies every player's effective volume at once
// (the trace's `volume` events and the sound device both follow it). A settings page or file only
// needs the percent getters and setters and the mute flag: the fade is the program's own and is
// not a setting.
//
//   SoundLevels& levels = app.platform.scene.soundLevels();
//   levels.setPercent(SoundKind::Voice, 80);
//   int soundscape = levels.percent(SoundKind::Soundscape);
//   levels.toggleMute();  // the M key
#pragma once

#include <array>
#include <string_view>

#include "platform/Callback.h"

namespace cr {

enum class SoundKind { Voice, Soundscape, Bell };
constexpr int kSoundKinds = 3;

// "voice", "soundscape", "bell": the names a settings file can use.
std::string_view soundKindName(SoundKind k);

class SoundLevels {
 public:
  static constexpr int kDefaultPercent = 100;
  static constexpr float kDbPerPercent = 0.4f;

  // The gain of a level: 10^((percent - 100) x 0.4 / 20), and 0 at 0 %.
  static float levelGain(int percent);

  int percent(SoundKind k) const { return percent_[index(k)]; }
  // Clamped to 0..100.
  void setPercent(SoundKind k, int percent);
  bool muted() const { return muted_; }
  void setMuted(bool muted);
  void toggleMute() { setMuted(!muted_); }

  // Of the voice and the soundscape: 1 plays as set, 0 is silence; clamped to 0..1.
  float fade() const { return fade_; }
  void setFade(float f);
  // A fade of the room is under way (the sleep timer's last minute), even while its first step
  // still holds full level: what is heard follows a fade from that moment. Changes no gain.
  bool fading() const { return fading_ || fade_ < 1; }
  void setFading(bool fading) { fading_ = fading; }

  // What a player of this kind is multiplied by.
  float gain(SoundKind k) const {
    if (muted_) return 0.0f;
    return gains_[index(k)] * (k == SoundKind::Bell ? 1.0f : fade_);
  }

  // Called after every change (the scene re-applies its players' volumes).
  void setOnChange(Callback<void()> fn) { onChange_ = std::move(fn); }

 private:
  static int index(SoundKind k) { return static_cast<int>(k); }
  void changed() {
    if (onChange_) onChange_();
  }

  std::array<int, kSoundKinds> percent_{kDefaultPercent, kDefaultPercent, kDefaultPercent};
  std::array<float, kSoundKinds> gains_{1.0f, 1.0f, 1.0f};  // levelGain of each percent
  bool muted_ = false;
  float fade_ = 1.0f;
  bool fading_ = false;
  Callback<void()> onChange_;
};

}  // namespace cr
