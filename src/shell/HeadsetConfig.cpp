#include "shell/HeadsetConfig.h"

#include "app/App.h"

namespace cr {

namespace {
constexpr int kHmdRoomPieces = 14;  // the front piece and the thirteen others
}  // namespace

HeadsetConfig::HeadsetConfig(App& a) : Component(a, "IsOculus") {
  if (a.config.hmd) {
    numOthers = kHmdRoomPieces;
    enabled = true;
  }
}

}  // namespace cr
