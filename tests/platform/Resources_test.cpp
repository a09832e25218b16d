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
      {2000, 2000, false},  // within the side limit, but 16 MB of pixels: past the texture budget
      {1024, 1024, true},   // the header is fine (the body is still damaged)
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
