#include "shell/IsOculus.h"

#include "app/App.h"

namespace cr {

namespace {
constexpr int kHmdRoomPieces = 14;  // the front piece and the thirteen others
}  // namespace

IsOculus::IsOculus(App& a) : Component(a, "IsOculus") {
  if (a.config.hmd) {
    numOthers = kHmdRoomPieces;
    isOculus = true;
  }
}

}  // namespace cr
