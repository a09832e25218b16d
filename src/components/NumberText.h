// Numbers in diagnostic lines, written as the shortest form that reads back the same ("1080",
// "0.5", "4200").
#pragma once

#include <charconv>
#include <string>

namespace cr {

inline std::string shortestNumber(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace cr
