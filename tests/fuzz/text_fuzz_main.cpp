// libFuzzer entry point for the texts the program reads: settings, scripts, command lines.
#include <cstddef>
#include <cstdint>

#include "fuzz/Texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cr::fuzz::checkTexts(data, size);
  return 0;
}
