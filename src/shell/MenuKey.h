// The key that calls up the exit-or-resume panel and the options menu: Escape, and on phones also
// the Back key (which is where a phone user looks for it).
#pragma once

#include "platform/Platform.h"

namespace cr {

inline bool isPhone(PlatformId p) { return p == PlatformId::Android || p == PlatformId::IPhone; }

inline bool menuKeyWentDown(const Platform& p) {
  return p.input.keyDown(Key::Escape) || (isPhone(p.services.platform) && p.input.keyDown(Key::Back));
}

}  // namespace cr
