// The full-view cover of the introduction. Shown, it covers the whole view; hidden, it lets the sky
// fade in. The head-mounted display never uses it.
#pragma once

#include "platform/Component.h"

namespace cr {

class HeadsetConfig;
class SkyController;

class IntroCover : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), headset(s.headset), sky(s.sky) {}
    HeadsetConfig& headset;
    SkyController& sky;
  };

 protected:
  Uses app;

 public:
  explicit IntroCover(const Uses& app) : Component(app, "ImgHide"), app(app) {}
  void start();
  void show();
  void hide();

  Image image() const { return image_; }

 private:
  Image image_;
};

}  // namespace cr
