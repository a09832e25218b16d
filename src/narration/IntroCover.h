// The full-view cover of the introduction. Shown, it covers the whole view; hidden, it lets the sky
// fade in. The head-mounted display never uses it.
#pragma once

#include "narration/NarrationParts.h"

namespace cr {

class IntroCover : public NarrationComponent {
 public:
  explicit IntroCover(NarrationParts& app) : NarrationComponent(app, "ImgHide") {}
  void start();
  void show();
  void hide();

  Image image() const { return image_; }

 private:
  Image image_;
};

}  // namespace cr
