/*
 * Turns float samples into 16-bit sound files and reads PCM WAV back as mono floats. A write goes
 * to a sibling file ending in .part, filled by the FLAC or the WAV writer, and writeWav16 then
 * renames it over the target. Both writers share toPcm16; the WAV header is put out byte by byte,
 * so it is little-endian on any host. Reading loads the whole file and walks its chunks.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sndfile.h>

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

// The samples as 16-bit values, clipped.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  // Clipping comes before the narrowing cast, which would wrap 1.1 (36044) to a negative value.
  // Full scale is 32767 both ways, so -1 gives -32767.
  for (std::size_t i = 0; i < samples.size(); ++i)
    pcm[i] = std::int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  return pcm;
}

bool writeFlac(const std::filesystem::path& temp, const std::vector<float>& samples, int sampleRate,
               int channels) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = channels;
  info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(temp.c_str(), SFM_WRITE, &info);
  // Without a handle, the reason for a failed open comes from sf_strerror(nullptr).
  if (!f) {
    std::fprintf(stderr, "cannot write %s: %s\n", temp.c_str(), sf_strerror(nullptr));
    return false;
  }
  const std::vector<std::int16_t> pcm = toPcm16(samples);
  // A frame holds one sample per channel: 6 stereo samples make 3 frames.
  const sf_count_t frames = sf_count_t(pcm.size()) / channels;
  const bool ok = sf_writef_short(f, pcm.data(), frames) == frames;
  if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", temp.c_str(), sf_strerror(f));
  // sf_close stands first so that the handle is released even after a failed write.
  return sf_close(f) == 0 && ok;
}

bool writeWav(const std::filesystem::path& temp, const std::vector<float>& samples, int sampleRate,
              int channels) {
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", temp.c_str());
    return false;
  }
  const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, so 100 samples give 236.
  putU32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  putU32(out, 16);
  putU16(out, 1);  // PCM
  putU16(out, std::uint16_t(channels));
  putU32(out, std::uint32_t(sampleRate));
  // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
  putU32(out, std::uint32_t(sampleRate * channels * 2));
  putU16(out, std::uint16_t(channels * 2));
  putU16(out, 16);
  out.write("data", 4);
  putU32(out, dataBytes);
  const std::vector<std::int16_t> pcm = toPcm16(samples);
  std::vector<char> bytes(pcm.size() * 2);
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    // Low byte first, taken from the unsigned bit pattern: -2 is 0xFFFE and is stored as FE FF.
    bytes[2 * i] = char(std::uint16_t(pcm[i]) & 0xff);
    bytes[2 * i + 1] = char((std::uint16_t(pcm[i]) >> 8) & 0xff);
  }
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool writeWav16(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const fs::path temp = fs::path(path + ".part");
  // The target's extension decides, since the temporary name ends in ".part".
  const bool flac = target.extension() == ".flac";
  if (!(flac ? writeFlac(temp, samples, sampleRate, channels)
             : writeWav(temp, samples, sampleRate, channels))) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::fprintf(stderr, "cannot rename %s: %s\n", temp.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

// On failure `samples` keeps its old content, but `sampleRate` may already have been overwritten.
bool readWav16(const std::string& path, std::vector<float>& samples, int& sampleRate) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  // Neither reader checks bounds; callers must first make sure the bytes exist.
  auto u32 = [&](std::size_t at) {
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
           std::uint32_t(bytes[at + 3]) << 24;
  };
  auto u16 = [&](std::size_t at) { return std::uint16_t(bytes[at] | bytes[at + 1] << 8); };
  auto bad = [&](const char* why) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), why);
    return false;
  };
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
    return bad("not a WAV file");
  int channels = 0, bits = 0;
  sampleRate = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + 4));
    const std::size_t size = u32(at + 4), body = at + 8;
    if (body + size > bytes.size()) return bad("a chunk runs past the end of the file");
    if (id == "fmt " && size >= 16) {
      if (u16(body) != 1) return bad("not PCM");
      channels = u16(body + 2);
      sampleRate = int(u32(body + 4));
      bits = u16(body + 14);
    } else if (id == "data") {
      // A "data" chunk met before any "fmt " chunk also fails here, as channels is still 0.
      if (channels <= 0 || bits != 16 || sampleRate <= 0) return bad("not 16-bit PCM");
      // An incomplete last frame is dropped: 10 bytes of stereo give 2 frames.
      const std::size_t frames = size / (2 * std::size_t(channels));
      samples.assign(frames, 0.0f);
      for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
          sum += float(std::int16_t(u16(body + 2 * (i * std::size_t(channels) + std::size_t(c))))) / 32768.0f;
        samples[i] = sum / float(channels);
      }
      return true;
    }
    // Chunks start on even offsets, so an odd size is followed by a pad byte: size 5 advances 6.
    // Unknown chunks are skipped this way.
    at = body + size + (size & 1);
  }
  return bad("no sound data");
}

}  // namespace cr::tools
