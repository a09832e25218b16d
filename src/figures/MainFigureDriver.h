// Figure A's driver, on "default_0": always present; its size factor is the figures' size factor.
#pragma once

#include "figures/FigureDriver.h"
#include "platform/Component.h"

namespace cr {

class FigureChoice;

class MainFigureDriver final : public FigureDriver {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : FigureDriver::Uses {
    template <class From>
    explicit Uses(From& s) : FigureDriver::Uses(s), figureChoice(s.figureChoice) {}
    FigureChoice& figureChoice;
  };

 protected:
  Uses app;

 public:
  explicit MainFigureDriver(const Uses& app) : FigureDriver(app, "Default0Change"), app(app) {}

  // Sideways: x 0.4 while both figures or none are chosen, else 0; y and z kept.
  void shift();
  // The female body turns half transparent.
  void changeSkinColor();

  // Figure A's size factor, also used for figure B and the body offsets.
  float sizeFactor() const { return scale; }
  void setSizeFactor(float factor) { scale = factor; }

 private:
  float scale = 1.0f;
  float figureScale() const override { return scale; }
  // With one figure chosen (entries 0 and 1) x is divided by 1.3, on the kept answer too.
  void finalAdjustment(Vector3& p) const override;
};

}  // namespace cr
