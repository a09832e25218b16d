// Writing a frame to a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cr {

// Writes `rgba` (width x height pixels, bottom row first, as GL reads them) to `path` as an RGB
// PNG with the top row first. False, with the reason in `error`, when it cannot.
bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string& error);

}  // namespace cr
