// The plane shown behind a video; it has no behaviour of its own.
#pragma once

#include "app/Component.h"

namespace cr {

class VideoBackdrop : public Component {
 public:
  explicit VideoBackdrop(App& app) : Component(app, "myBehindVideoPlane") {}
};

}  // namespace cr
