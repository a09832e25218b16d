#include "Resample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace cr::tools {

namespace {
constexpr int kResampleTaps = 16;  // on each side of the point
}  // namespace

// Windowed sinc (a Lanczos window). Going up in rate there is nothing
// above the old Nyquist frequency to remove, so the kernel is the plain interpolating one.
std::vector<float> resample(const std::vector<float>& in, int from, int to) {
  if (from == to || in.empty()) return in;
  constexpr double kPi = 3.141592653589793;
  const double step = double(from) / double(to);
  const double cutoff = std::min(1.0, double(to) / double(from));  // below 1 only when going down
  const std::size_t n = std::size_t(double(in.size()) / step);
  std::vector<float> out(n);
  auto sinc = [&](double x) { return std::fabs(x) < 1e-9 ? 1.0 : std::sin(kPi * x) / (kPi * x); };
  for (std::size_t i = 0; i < n; ++i) {
    const double t = double(i) * step;
    const long centre = long(std::floor(t));
    double acc = 0;
    for (long k = centre - kResampleTaps + 1; k <= centre + kResampleTaps; ++k) {
      if (k < 0 || k >= long(in.size())) continue;
      const double x = t - double(k);
      acc += double(in[std::size_t(k)]) * cutoff * sinc(x * cutoff) * sinc(x / kResampleTaps);
    }
    out[i] = float(acc);
  }
  return out;
}

}  // namespace cr::tools
