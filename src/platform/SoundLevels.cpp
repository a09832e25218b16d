/*
 * Turns percentages into gains when they are set, not when they are read; each setter stores its
 * new value before it calls the listener, and stays silent when nothing changed.
 */
#include "platform/SoundLevels.h"

#include <algorithm>
#include <cmath>

namespace cr {

std::string_view soundKindName(SoundKind k) {
  switch (k) {
    case SoundKind::Voice:
      return "voice";
    case SoundKind::Soundscape:
      return "soundscape";
    case SoundKind::Bell:
      return "bell";
  }
  return "voice";
}

float SoundLevels::levelGain(int percent) {
  percent = std::clamp(percent, 0, 100);
  // The formula would still give 0.01 here, not silence.
  if (percent == 0) return 0.0f;
  if (percent == 100) return 1.0f;
  // 50 % gives 10^(-50 x 0.4 / 20) = 10^-1, a gain of about 0.1.
  return static_cast<float>(std::pow(10.0, (percent - 100) * kDbPerPercent / 20.0));
}

void SoundLevels::setPercent(SoundKind k, int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent_[index(k)] == percent) return;
  percent_[index(k)] = percent;
  gains_[index(k)] = levelGain(percent);
  changed();
}

void SoundLevels::setMuted(bool muted) {
  if (muted_ == muted) return;
  muted_ = muted;
  changed();
}

void SoundLevels::setFade(float f) {
  f = std::clamp(f, 0.0f, 1.0f);
  if (fade_ == f) return;
  fade_ = f;
  changed();
}

}  // namespace cr
