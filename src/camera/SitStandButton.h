// The sit button: moves figure A between lying, seated and standing and sets the camera to match.
// It acts only on the activity codes of its table; yoga, tai chi, qi gong and prayer are left alone.
#pragma once

#include "platform/Component.h"
#include "platform/Scene.h"

namespace cr {

class CentreCycle;
class MainFigureDriver;
class OrbitCamera;

class SitStandButton : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), mainFigure(s.mainFigure), cycle(s.cycle), camera(s.camera) {}
    MainFigureDriver& mainFigure;
    CentreCycle& cycle;
    OrbitCamera& camera;
  };

 protected:
  Uses app;

 public:
  explicit SitStandButton(const Uses& app) : Component(app, "BtnSit"), app(app) {}
  void start();
  void update() {}

  void pushButton();

  Button button() const { return button_; }

 private:
  Button button_;
};

}  // namespace cr
