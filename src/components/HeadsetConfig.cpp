#include "components/HeadsetConfig.h"

#include "components/AppConfig.h"

namespace cr {

namespace {
constexpr int kHmdRoomPieces = 14;  // the front piece and the thirteen others
}  // namespace

HeadsetConfig::HeadsetConfig(const Uses& parts) : Component(parts, "IsOculus"), app(parts) {
  if (parts.config.hmd) {
    numOthers = kHmdRoomPieces;
    enabled = true;
  }
}

}  // namespace cr
