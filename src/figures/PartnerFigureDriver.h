// Figure B's driver, on "default_0b": parked out of sight until both figures are chosen.
#pragma once

#include "figures/FigureDriver.h"
#include "platform/Component.h"

namespace cr {

class PartnerFigureDriver final : public FigureDriver {
 public:
  explicit PartnerFigureDriver(const Uses& app) : FigureDriver(app, "Default0bChange") {}

  // As figure A's, then parked.
  void start();
  void changeSkinColor() {}
  void show();  // beside figure A: x = -0.4, y and z kept
  void hide();  // out of sight: x = 10000, y and z kept

 private:
  float figureScale() const override;
  // While no figure is shown, x = 0.
  void finalAdjustment(Vector3& p) const override;
};

}  // namespace cr
