// A picture or text of the start screen (StartText, StartTextBackground, StartWhiteBackground): show and hide make its own
// scene object active or inactive. The start button hides the text and the white background.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace cr {

class StartScreenPart : public Component {
 public:
  StartScreenPart(const Uses& app, std::string_view className) : Component(app, className) {}
  void start() {}
  void show() { gameObject().setActive(true); }
  void hide() { gameObject().setActive(false); }
};

}  // namespace cr
