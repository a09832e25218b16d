// The names of every clip the figures play, for tests that go over all of them.
#pragma once

#include <string>
#include <vector>

namespace cr::test {

inline std::vector<std::string> everyFigureClip() {
  std::vector<std::string> all{
      "sit",          "stand",          "standUp",     "sitDown",       "bow",         "walk",
      "walkBack",     "pray",           "yogaReady",   "yogaTreeL",     "yogaTreeR",   "yogaWarriorL",
      "yogaWarriorR", "yogaHandsKnees", "yogaCat",     "yogaCow",       "yogaDownDog", "yogaStandUp",
      "taiChiReady",  "taiChiChiR",     "taiChiChiL",  "taiChiClose",   "qgReady",     "qgBallSetup",
      "qgPickUpBall", "qgBall",         "qgBallRaise", "qgBallNeutral", "qgBallHold",  "qgPutBallDown",
      "lieDown",      "lie"};
  for (int i = 1; i <= 8; ++i) {
    all.push_back("sitMudra" + std::to_string(i));
    all.push_back("sitMudraHold" + std::to_string(i));
  }
  return all;
}

}  // namespace cr::test
