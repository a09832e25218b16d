// A second display of the narration line (the head-mounted display's caption): each frame it
// copies the caption's text.
#pragma once

#include "shell/ShellParts.h"

namespace cr {

class ExplainSD : public ShellComponent {
 public:
  explicit ExplainSD(ShellParts& app) : ShellComponent(app, "ExplainSD") {}
  void start();
  void update();

  Text myText;
};

}  // namespace cr
