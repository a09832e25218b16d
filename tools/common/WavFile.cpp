#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace cr::tools {
namespace {

void putU32(std::ofstream& out, std::uint32_t v) {
  const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
  out.write(b, 4);
}

void putU16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
  out.write(b, 2);
}

}  // namespace

bool writeWav16(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const fs::path temp = fs::path(path + ".part");

  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", temp.c_str());
      return false;
    }
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    putU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, std::uint16_t(channels));
    putU32(out, std::uint32_t(sampleRate));
    putU32(out, std::uint32_t(sampleRate * channels * 2));
    putU16(out, std::uint16_t(channels * 2));
    putU16(out, 16);
    out.write("data", 4);
    putU32(out, dataBytes);
    std::vector<char> pcm(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const float s = std::clamp(samples[i], -1.0f, 1.0f);
      const auto v = std::int16_t(std::lround(s * 32767.0f));
      pcm[2 * i] = char(std::uint16_t(v) & 0xff);
      pcm[2 * i + 1] = char((std::uint16_t(v) >> 8) & 0xff);
    }
    out.write(pcm.data(), std::streamsize(pcm.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", temp.c_str());
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::fprintf(stderr, "cannot rename %s: %s\n", temp.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

}  // namespace cr::tools
