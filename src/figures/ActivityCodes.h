// The activity numbers; they equal the posture numbers of the posture dropdown.
#pragma once

#include "platform/Component.h"

namespace cr {

class ActivityCodes : public Component {
 public:
  explicit ActivityCodes(const Uses& app) : Component(app, "Act") {}
  void start() {}
  void update() {}

  static constexpr int lowerBody = 0;  // never assigned: compares equal only to a start value 0
  static constexpr int upperBody = 0;
  static constexpr int yoga = 2;
  static constexpr int taiChi = 3;
  static constexpr int intro = 1;
  static constexpr int qiGong = 4;
  static constexpr int walkBack = 5;
  static constexpr int walk = 6;
  static constexpr int stand = 7;
  static constexpr int sit = 8;
  static constexpr int pray = 9;
};

}  // namespace cr
