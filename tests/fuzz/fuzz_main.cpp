// libFuzzer entry point.
#include <cstddef>
#include <cstdint>

#include "fuzz/Session.h"

// The frame count is dropped; failure shows only as an abort.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cr::fuzz::runSession(data, size);
  return 0;
}
