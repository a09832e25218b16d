// What the room reads from the layers above it: the centre the cycle is on, its colour, the time
// left in the cycle's period, and whether the practice is paused. The App supplies it
// (app/LayerLinks.h).
#pragma once

#include "platform/Math.h"

namespace cr {

class RoomCues {
 public:
  virtual int centre() const = 0;               // the cycle's centre number (1..7; others: none)
  virtual Colour centreColour() const = 0;      // the colour the cycle set for it
  virtual float periodLeftSeconds() const = 0;  // time left in the cycle's period
  virtual bool paused() const = 0;              // the pause button holds the practice

 protected:
  ~RoomCues() = default;
};

}  // namespace cr
