// A second display of the narration line (the head-mounted display's caption): each frame it
// copies the caption's text.
#pragma once

#include "narration/NarrationParts.h"

namespace cr {

class ExplainSD : public NarrationComponent {
 public:
  explicit ExplainSD(NarrationParts& app) : NarrationComponent(app, "ExplainSD") {}
  void start();
  void update();

  Text myText;
};

}  // namespace cr
