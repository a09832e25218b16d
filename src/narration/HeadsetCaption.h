// A second display of the narration line (the head-mounted display's caption): each frame it
// copies the caption's text.
#pragma once

#include "app/Component.h"

namespace cr {

class HeadsetCaption : public Component {
 public:
  explicit HeadsetCaption(App& app) : Component(app, "ExplainSD") {}
  void start();
  void update();

  Text text_;
};

}  // namespace cr
