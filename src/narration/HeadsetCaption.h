// A second display of the narration line (the head-mounted display's caption): each frame it
// copies the caption's text.
#pragma once

#include "narration/NarrationParts.h"

namespace cr {

class HeadsetCaption : public NarrationComponent {
 public:
  explicit HeadsetCaption(NarrationParts& app) : NarrationComponent(app, "ExplainSD") {}
  void start();
  void update();

 private:
  Text text_;
};

}  // namespace cr
