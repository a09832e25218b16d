#include "platform/UiRest.h"

#include <algorithm>

namespace cr {

void UiRest::setAllowed(bool allowed) {
  // A page or a panel that asked for the controls leaves them shown for the full quiet time.
  if (allowed && !allowed_) quiet_ = 0;
  allowed_ = allowed;
}

void UiRest::setKeepShown(bool keep) {
  if (!keep && keepShown_) quiet_ = 0;
  keepShown_ = keep;
}

void UiRest::advance(float seconds) {
  // Held at the end of the fade, so a long practice cannot run the count out of range.
  if (allowed() && seconds > 0) quiet_ = std::min(quiet_ + seconds, kQuietSeconds + kFadeSeconds);
}

float UiRest::opacity() const {
  if (!resting()) return 1;
  const float t = std::clamp((quiet_ - kQuietSeconds) / kFadeSeconds, 0.0f, 1.0f);
  return 1 - t * t * (3 - 2 * t);  // eased at both ends
}

}  // namespace cr
