// The full-view cover of the introduction. Shown, it covers the whole view; hidden, it lets the sky
// fade in. The head-mounted display never uses it.
#pragma once

#include "app/Component.h"

namespace cr {

class IntroCover : public Component {
 public:
  explicit IntroCover(App& app) : Component(app, "ImgHide") {}
  void start();
  void show();
  void hide();

  Image image_;
};

}  // namespace cr
