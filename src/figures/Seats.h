// The seats that follow the seated figures: each frame under the hips while figure A sits, else
// out of sight. Seat follows figure A and needs a figure shown; PartnerSeat stands under figure B but
// follows figure A's "sit" flag and depth, shown or not.
#pragma once

#include "figures/FigureParts.h"

namespace cr {

class MainSeat : public FigureComponent {
 public:
  explicit MainSeat(FigureParts& app) : FigureComponent(app, "Seat") {}
  void start();
  void update();
};

class PartnerSeat : public FigureComponent {
 public:
  explicit PartnerSeat(FigureParts& app) : FigureComponent(app, "Seatb") {}
  void start();
  void update();
};

}  // namespace cr
