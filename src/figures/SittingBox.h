// A box drawn exactly while figure A sits.
#pragma once

#include "figures/FigureParts.h"
#include "platform/Scene.h"

namespace cr {

class SittingBox : public FigureComponent {
 public:
  explicit SittingBox(FigureParts& app) : FigureComponent(app, "Box") {}
  void start();
  void update();

  Drawable drawable() const { return render; }

 private:
  Drawable render;  // its own drawable
};

}  // namespace cr
