// The plane shown behind a video; it has no behaviour of its own.
#pragma once

#include "app/Component.h"

namespace cr {

class myBehindVideoPlane : public Component {
 public:
  explicit myBehindVideoPlane(App& app) : Component(app, "myBehindVideoPlane") {}
};

}  // namespace cr
