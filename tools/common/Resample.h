// Changing a sound's sample rate, for the asset generators and the tests that listen to them.
#pragma once

#include <vector>

namespace cr::tools {

// Band-limited resampling of mono samples from `from` to `to` samples a second.
std::vector<float> resample(const std::vector<float>& in, int from, int to);

}  // namespace cr::tools
