// Base of the figures' buttons whose show and hide are their own scene object's active flag, and
// whose press runs one of their operations.
#pragma once

#include <string_view>
#include <utility>

#include "platform/Component.h"
#include "platform/Scene.h"

namespace cr {

class FigureButton : public Component {
 public:
  void show() { gameObject().setActive(true); }
  void hide() { gameObject().setActive(false); }

  Button button() const { return button_; }  // the button on the own scene object

 protected:
  Button button_;
  FigureButton(const Uses& app, std::string_view className) : Component(app, className) {}
  // Takes the own button, runs `onPress` on every press, then hides the button.
  template <class F>
  void bindAndHide(F&& onPress) {
    button_ = gameObject().button();
    button_.onClick(std::forward<F>(onPress));
    hide();
  }
};

}  // namespace cr
