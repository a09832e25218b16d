// Runs the damaged-asset seeds through the loaders without libFuzzer, so every build checks them:
// `asset_replay` runs the seeds, `asset_replay --write DIR` writes them as a corpus for the fuzzer,
// and `asset_replay FILE...` runs saved inputs.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/Assets.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
    std::filesystem::create_directories(argv[2]);
    int n = 0;
    for (const auto& seed : cr::fuzz::assetSeeds()) {
      std::ofstream out(std::filesystem::path(argv[2]) / ("seed" + std::to_string(++n)), std::ios::binary);
      out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
    std::printf("%d seed files written to %s\n", n, argv[2]);
    return 0;
  }
  int taken = 0, cases = 0;
  if (argc > 1) {
    for (int i = 1; i < argc; ++i) {
      std::ifstream f(argv[i], std::ios::binary);
      std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      taken += cr::fuzz::runAssetCase(bytes.data(), bytes.size());
      ++cases;
    }
  } else {
    for (const auto& seed : cr::fuzz::assetSeeds()) {
      taken += cr::fuzz::runAssetCase(seed.data(), seed.size());
      ++cases;
    }
  }
  std::printf("%d damaged and whole asset files, %d taken from their header, no loader promise broken\n",
              cases, taken);
  return 0;
}
