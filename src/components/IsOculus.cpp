#include "components/IsOculus.h"

#include "components/AppConfig.h"

namespace cr {

namespace {
constexpr int kHmdRoomPieces = 14;  // the front piece and the thirteen others
}  // namespace

IsOculus::IsOculus(FloorParts& parts) : LayerComponent(parts, "IsOculus") {
  if (parts.config.hmd) {
    numOthers = kHmdRoomPieces;
    isOculus = true;
  }
}

}  // namespace cr
