// Damaged, lying and blocking asset files: each is an empty resource with one log line, and none
// holds memory or the program after its failure.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>

#include <png.h>
#include <sndfile.h>

#include <cmath>

#include "platform/Resources.h"

namespace cr {
namespace {

namespace fs = std::filesystem;

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t c = 0xffffffffu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return ~c;
}

void put32(std::string& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xff);
}

std::string chunk(const std::string& type, const std::string& data) {
  std::string out;
  put32(out, static_cast<std::uint32_t>(data.size()));
  out += type + data;
  put32(out, crc32(type + data));
  return out;
}

// A PNG whose header says w x h RGBA pixels, followed by `idat` as its only image data (a few bytes
// that are no deflate stream: the picture cannot be decoded).
std::string pngWithHeader(std::uint32_t w, std::uint32_t h, const std::string& idat = "\x78\x9c\x01\x02") {
  std::string ihdr;
  put32(ihdr, w);
  put32(ihdr, h);
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) + chunk("IEND", "");
}

struct Folder {
  fs::path dir = fs::temp_directory_path() / ("chakra-resources-" + std::to_string(::getpid()));
  Resources res;
  std::vector<std::string> log;
  Folder() {
    fs::remove_all(dir);
    fs::create_directories(dir / "sprites");
    fs::create_directories(dir / "audio");
    res.setRoot(dir.string());
    res.setLog([this](const std::string& l) { log.push_back(l); });
  }
  ~Folder() { fs::remove_all(dir); }
  void write(const std::string& rel, const std::string& bytes) {
    std::ofstream(dir / rel, std::ios::binary) << bytes;
  }
};

TEST(Resources, PicturesLargerThanAllowedAreRefusedFromTheirHeader) {
  struct Case {
    std::uint32_t w, h;
    bool taken;
  } cases[] = {
      {8192, 8192, false},  // a 145-byte file claiming 256 MB
      {4097, 16, false},    // wider than any picture may be
      {4096, 4096, true},   // as large as a picture may be (it is shrunk when it is decoded)
      {2560, 1440, true},  {1024, 1024, true},  // the header is fine (the body is still damaged)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Folder f;
    f.write("sprites/big.png", pngWithHeader(c.w, c.h));
    EXPECT_EQ(static_cast<bool>(f.res.sprite("big")), c.taken);
    EXPECT_EQ(static_cast<bool>(f.res.sprite("big")), c.taken);  // asked again: no second line
    if (!c.taken) {
      ASSERT_EQ(f.log.size(), 1u);
      EXPECT_NE(f.log[0].find("big"), std::string::npos) << f.log[0];
      EXPECT_NE(f.log[0].find(std::to_string(c.w)), std::string::npos) << f.log[0];
    }
  }
}

TEST(Resources, APictureLargerThanTheTextureBudgetIsShownShrunkToFitIt) {
  const struct {
    int w, h, shownW, shownH;
  } kSizes[] = {{3840, 2160, 1920, 1080},
                {4096, 4096, 1366, 1366},
                {2049, 1000, 2049, 1000},
                {1773, 1773, 1773, 1773},
                {1774, 1774, 887, 887}};
  for (const auto& k : kSizes) {
    SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
    Folder f;
    // Left half red, right half half-transparent blue.
    std::vector<std::uint8_t> px(static_cast<size_t>(k.w) * k.h * 4);
    for (int y = 0; y < k.h; ++y)
      for (int x = 0; x < k.w; ++x) {
        std::uint8_t* p = &px[(static_cast<size_t>(y) * k.w + x) * 4];
        const bool left = x < k.w / 2;
        p[0] = left ? 255 : 0, p[2] = left ? 0 : 255, p[3] = left ? 255 : 128;
      }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(k.w);
    img.height = static_cast<png_uint_32>(k.h);
    img.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(
        png_image_write_to_file(&img, (f.dir / "sprites/mine.png").c_str(), 0, px.data(), 0, nullptr));
    Sprite s = f.res.sprite("mine");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, k.shownW);
    EXPECT_EQ(s->height, k.shownH);
    const std::vector<std::uint8_t>& shown = s->pixels();
    ASSERT_EQ(shown.size(), static_cast<size_t>(k.shownW) * k.shownH * 4);
    EXPECT_LE(shown.size(), kTextureBudgetBytes);
    const std::uint8_t* topLeft = &shown[0];
    const std::uint8_t* topRight = &shown[(static_cast<size_t>(k.shownW) - 1) * 4];
    EXPECT_EQ(topLeft[0], 255);
    EXPECT_EQ(topLeft[3], 255);
    EXPECT_EQ(topRight[2], 255);
    EXPECT_NEAR(topRight[3], 128, 1);
    EXPECT_TRUE(f.log.empty()) << f.log[0];
  }
}

TEST(Resources, FloatingPointRecordingsPlayAtTheirLoudness) {
  for (int format : {SF_FORMAT_FLOAT, SF_FORMAT_DOUBLE, SF_FORMAT_PCM_16, SF_FORMAT_PCM_24}) {
    SCOPED_TRACE(format);
    Folder f;
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | format;
    SNDFILE* out = sf_open((f.dir / "audio/mine.wav").c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    std::vector<float> wave(44100 * 2);
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = 0.5f * std::sin(static_cast<float>(i / 2) * 0.05f);
    sf_writef_float(out, wave.data(), 44100);
    sf_close(out);
    AudioClip c = f.res.clip("mine");
    ASSERT_TRUE(c);
    int peak = 0;
    for (std::int16_t v : c->pcm()) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_NEAR(peak, 16384, 300);  // half of full scale, not the silence of -1, 0 and 1
  }
}

// A 16-bit WAV of `frames` frames of silence that takes next to no room on disk: its header, then a
// hole up to the file's full size (read back as zeros).
void sparseWav(const fs::path& path, int rate, int channels, long long frames) {
  auto le = [](std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  const auto data = static_cast<std::uint32_t>(frames * channels * 2);
  std::string h = "RIFF";
  le(h, 36 + data, 4);
  h += "WAVEfmt ";
  le(h, 16, 4);
  le(h, 1, 2);  // PCM
  le(h, static_cast<std::uint32_t>(channels), 2);
  le(h, static_cast<std::uint32_t>(rate), 4);
  le(h, static_cast<std::uint32_t>(rate * channels * 2), 4);
  le(h, static_cast<std::uint32_t>(channels * 2), 2);
  le(h, 16, 2);
  h += "data";
  le(h, data, 4);
  std::ofstream(path, std::ios::binary) << h;
  fs::resize_file(path, h.size() + data);
}

TEST(Resources, AClipIsLimitedByItsLengthWhateverItsRate) {
  const struct {
    int rate;
    double minutes;
    bool taken;
  } kClips[] = {{8000, 359.9, true}, {44100, 359.9, true}, {8000, 360.5, false}, {96000, 360.5, false}};
  for (const auto& k : kClips) {
    SCOPED_TRACE(std::to_string(k.rate) + " " + std::to_string(k.minutes));
    Folder f;
    // A header alone says how long the clip is; its samples are only read when it plays.
    sparseWav(f.dir / "audio/long.wav", k.rate, 1, static_cast<long long>(k.rate * 60 * k.minutes));
    EXPECT_EQ(static_cast<bool>(f.res.clip("long")), k.taken);
    if (!k.taken) {
      ASSERT_EQ(f.log.size(), 1u);
      EXPECT_NE(f.log[0].find("360 minutes"), std::string::npos) << f.log[0];
    }
  }
}

// A user's own long recording is taken from its header and never decoded whole (it is played from
// its file as it goes); a clip of the program's own length is decoded whole as before.
TEST(Resources, ALongRecordingIsNeverHeldWhole) {
  const struct {
    int rate, channels;
    double seconds;
    bool streamed;
  } kClips[] = {{22050, 1, 64, false}, {44100, 2, 119, false}, {44100, 2, 3600, true}, {8000, 1, 125, true}};
  for (const auto& k : kClips) {
    SCOPED_TRACE(std::to_string(k.rate) + " " + std::to_string(k.seconds));
    Folder f;
    sparseWav(f.dir / "audio/mine.wav", k.rate, k.channels, static_cast<long long>(k.rate * k.seconds));
    AudioClip c = f.res.clip("mine");
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->length(), k.seconds, 0.01);
    EXPECT_EQ(c->streamed(), k.streamed);
    EXPECT_EQ(c->pcm().size(), k.streamed ? 0u : static_cast<size_t>(k.rate * k.seconds) * k.channels);
    EXPECT_TRUE(f.log.empty());
  }
}

TEST(Resources, APictureThatFailsToDecodeHoldsNoMemoryAndIsNotReadAgain) {
  Folder f;
  f.write("sprites/cut.png", pngWithHeader(1024, 1024));
  Sprite s = f.res.sprite("cut");
  ASSERT_TRUE(s);
  EXPECT_TRUE(f.log.empty());  // the header alone is fine
  EXPECT_TRUE(s->pixels().empty());
  EXPECT_EQ(s->rgba.capacity(), 0u);
  ASSERT_EQ(f.log.size(), 1u);
  EXPECT_NE(f.log[0].find("cut"), std::string::npos) << f.log[0];
  // Repaired on disk, it is still not read again: the failure is final for this run.
  fs::remove(f.dir / "sprites/cut.png");
  EXPECT_TRUE(s->pixels().empty());
  EXPECT_EQ(f.log.size(), 1u);
}

// Loads `load` on another thread; a loader that blocks is let go by opening the FIFO's other end.
template <class F>
bool finishesPromptly(F load, const fs::path& fifo) {
  auto done = std::async(std::launch::async, load);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
  const int w = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (w >= 0) ::close(w);
  done.wait();
  return false;
}

TEST(Resources, OnlyRegularFilesAreOpenedAndNothingBlocks) {
  Folder f;
  ASSERT_EQ(::mkfifo((f.dir / "sprites/fifo.png").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((f.dir / "audio/fifo.wav").c_str(), 0600), 0);
  fs::create_directories(f.dir / "sprites/folder.png");
  fs::create_symlink("/dev/zero", f.dir / "audio/zero.wav");
  fs::create_symlink("/dev/null", f.dir / "sprites/null.png");
  EXPECT_TRUE(finishesPromptly([&] { return f.res.sprite("fifo"); }, f.dir / "sprites/fifo.png"));
  EXPECT_TRUE(finishesPromptly([&] { return f.res.clip("fifo"); }, f.dir / "audio/fifo.wav"));
  EXPECT_FALSE(f.res.sprite("fifo"));
  EXPECT_FALSE(f.res.clip("fifo"));
  EXPECT_FALSE(f.res.sprite("folder"));
  EXPECT_FALSE(f.res.clip("zero"));
  EXPECT_FALSE(f.res.sprite("null"));
  EXPECT_EQ(f.log.size(), 5u);
  for (const auto& l : f.log) EXPECT_NE(l.find("not a regular file"), std::string::npos) << l;
  // A link to a regular file is that file.
  f.write("sprites/real.png", pngWithHeader(16, 16));
  fs::create_symlink(f.dir / "sprites/real.png", f.dir / "sprites/linked.png");
  EXPECT_TRUE(f.res.sprite("linked"));
}

}  // namespace
}  // namespace cr
