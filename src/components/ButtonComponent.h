// Base of the controls whose component takes the button on its own scene object at start-up and
// binds the button's press to one of its operations.
#pragma once

#include <string_view>
#include <utility>

#include "platform/Component.h"

namespace cr {

class ButtonComponent : public Component {
 public:
  ButtonComponent(const Uses& app, std::string_view className) : Component(app, className) {}

  Button button() const { return button_; }  // the button on this component's own scene object

 protected:
  Button button_;
  // Takes the button on the own scene object and runs `onPress` on every press.
  template <class F>
  void bindButton(F&& onPress) {
    button_ = this->gameObject().button();
    button_.onClick(std::forward<F>(onPress));
  }
  // The text display among the own object's children (the button's label); empty when none.
  Text childText() const {
    const Node self = this->gameObject();
    for (int i = 0; i < self.childCount(); ++i)
      if (Text t = self.child(i).text()) return t;
    return {};
  }
  // Show and hide for the controls whose visibility is their own scene object's active flag.
  void activateSelf() const { this->gameObject().setActive(true); }
  void deactivateSelf() const { this->gameObject().setActive(false); }
};

}  // namespace cr
