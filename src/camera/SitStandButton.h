// The sit button: moves figure A between lying, seated and standing and sets the camera to match.
// It acts only on the activity codes of its table; yoga, tai chi, qi gong and prayer are left alone.
#pragma once

#include "camera/CameraParts.h"
#include "platform/Scene.h"

namespace cr {

class SitStandButton : public CameraComponent {
 public:
  explicit SitStandButton(CameraParts& app) : CameraComponent(app, "BtnSit") {}
  void start();
  void update() {}

  void pushButton();

  Button button() const { return button_; }

 private:
  Button button_;
};

}  // namespace cr
