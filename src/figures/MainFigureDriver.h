// Figure A's driver, on "default_0": always present; its size factor is the figures' size factor.
#pragma once

#include "figures/FigureDriver.h"

namespace cr {

class MainFigureDriver final : public FigureDriver {
 public:
  explicit MainFigureDriver(App& app) : FigureDriver(app, "Default0Change") {}

  // Sideways: x 0.4 while both figures or none are chosen, else 0; y and z kept.
  void shift();
  // The female body turns half transparent.
  void changeSkinColor();

  float scale = 1.0f;  // figure A's size factor, also used for figure B and the body offsets

 private:
  float figureScale() const override { return scale; }
  // With one figure chosen (entries 0 and 1) x is divided by 1.3, on the kept answer too.
  void finalAdjustment(Vector3& p) const override;
};

}  // namespace cr
