// Runs sessions from a fixed seed without libFuzzer, so every build checks the same invariants:
// `session_replay [count]` (default 200 sessions) or `session_replay FILE...` for saved inputs.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "fuzz/Session.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::atoi(argv[1]) == 0) {
    for (int i = 1; i < argc; ++i) {
      std::ifstream f(argv[i], std::ios::binary);
      std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      cr::fuzz::runSession(bytes.data(), bytes.size());
    }
    return 0;
  }
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  std::mt19937 gen(12345);
  long long frames = 0;
  for (int s = 0; s < count; ++s) {
    std::vector<std::uint8_t> bytes(64 + gen() % 512);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(gen());
    frames += cr::fuzz::runSession(bytes.data(), bytes.size());
  }
  std::printf("%d sessions, %lld frames, no invariant broken\n", count, frames);
  return 0;
}
