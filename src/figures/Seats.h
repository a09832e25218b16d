// The seats that follow the seated figures: each frame under the hips while figure A sits, else
// out of sight. Seat follows figure A and needs a figure shown; PartnerSeat stands under figure B but
// follows figure A's "sit" flag and depth, shown or not.
#pragma once

#include "app/Component.h"

namespace cr {

class MainSeat : public Component {
 public:
  explicit MainSeat(App& app) : Component(app, "Seat") {}
  void start();
  void update();
};

class PartnerSeat : public Component {
 public:
  explicit PartnerSeat(App& app) : Component(app, "Seatb") {}
  void start();
  void update();
};

}  // namespace cr
