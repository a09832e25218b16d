// Turns arbitrary bytes into a session of use: frame times (zero, tiny, normal, the 1/3 s cap and
// beyond), presses of every control whether shown or hidden, dropdown picks in and out of range,
// toggles, Escape and Back, axis values, pauses and restarts, clicks anywhere on the layout and
// every key a script can name. After every frame it checks the
// program's invariants and aborts with a message when one breaks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cr::fuzz {

// Runs one session; returns the number of frames it ran.
int runSession(const std::uint8_t* data, std::size_t size);

}  // namespace cr::fuzz
