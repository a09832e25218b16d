// libFuzzer entry point for damaged asset files.
#include <cstddef>
#include <cstdint>

#include "fuzz/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cr::fuzz::runAssetCase(data, size);
  return 0;
}
