// The seats that follow the seated figures: each frame under the hips while figure A sits, else
// out of sight. Seat follows figure A and needs a figure shown; Seatb stands under figure B but
// follows figure A's "sit" flag and depth, shown or not.
#pragma once

#include "figures/FigureParts.h"

namespace cr {

class Seat : public FigureComponent {
 public:
  explicit Seat(FigureParts& app) : FigureComponent(app, "Seat") {}
  void start();
  void update();
};

class Seatb : public FigureComponent {
 public:
  explicit Seatb(FigureParts& app) : FigureComponent(app, "Seatb") {}
  void start();
  void update();
};

}  // namespace cr
