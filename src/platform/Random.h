// The program's one source of random numbers (the runner seeds it, so a run can be repeated).
#pragma once

#include <cstddef>
#include <cstdint>

namespace cr {

// One generator for the whole program, seedable; integer ranges are half-open [a, b).
class Random {
 public:
  Random();  // seeded with 1
  ~Random();
  Random(const Random&) = delete;
  Random& operator=(const Random&) = delete;

  void seed(std::uint64_t s);
  int range(int a, int b);        // [a, b); a when b <= a
  float range(float a, float b);  // [a, b]
  float value() { return range(0.0f, 1.0f); }

 private:
  // A std::mt19937_64, made in place by Platform.cpp, which alone includes <random>.
  static constexpr std::size_t kEngineBytes = 2504;
  alignas(8) unsigned char engine_[kEngineBytes];
};

}  // namespace cr
