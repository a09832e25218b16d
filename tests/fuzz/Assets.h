// Damaged asset files through the program's own picture and clip loaders. An input's first byte
// says what it is (even: a picture, odd: a clip); the rest is the file, written where the
// resources look for it and loaded as the program would: header, then the pixels or samples. After
// each it checks what a loader promises and aborts with a message when a promise breaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace cr::fuzz {

// Loads one damaged file; returns true when the loader took it (its header was good).
bool runAssetCase(const std::uint8_t* data, std::size_t size);

// The seed files: real pictures and clips in several formats, each also cut short at several
// lengths and with headers that lie about size, length and layout. Each with its first byte.
std::vector<std::vector<std::uint8_t>> assetSeeds();

}  // namespace cr::fuzz
