/*
 * Names the sound kinds and sets the listener's levels; each setter returns early on an unchanged
 * value and calls changed() only once the new one is stored.
 */
#include "platform/SoundLevels.h"

#include <algorithm>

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
  // A value without a case above counts as voice.
  return "voice";
}

void SoundLevels::setPercent(SoundKind k, int percent) {
  // Clamped before the comparison, so 150 over a stored 100 is no change.
  percent = std::clamp(percent, 0, 100);
  if (percent_[index(k)] == percent) return;
  percent_[index(k)] = percent;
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
