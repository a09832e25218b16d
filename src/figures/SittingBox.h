// A box drawn exactly while figure A sits.
#pragma once

#include "platform/Component.h"
#include "platform/Scene.h"

namespace cr {

class MainFigureDriver;

class SittingBox : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), mainFigure(s.mainFigure) {}
    MainFigureDriver& mainFigure;
  };

 protected:
  Uses app;

 public:
  explicit SittingBox(const Uses& app) : Component(app, "Box"), app(app) {}
  void start();
  void update();

  Drawable drawable() const { return render; }

 private:
  Drawable render;  // its own drawable
};

}  // namespace cr
