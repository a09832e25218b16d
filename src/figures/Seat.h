// The seats that follow the seated figures: each frame under the hips while figure A sits, else
// out of sight. Seat follows figure A and needs a figure shown; Seatb stands under figure B but
// follows figure A's "sit" flag and depth, shown or not.
#pragma once

#include "shell/ShellParts.h"

namespace cr {

class Seat : public ShellComponent {
 public:
  explicit Seat(ShellParts& app) : ShellComponent(app, "Seat") {}
  void start();
  void update();
};

class Seatb : public ShellComponent {
 public:
  explicit Seatb(ShellParts& app) : ShellComponent(app, "Seatb") {}
  void start();
  void update();
};

}  // namespace cr
