// Which file a clip is read from: the generated FLAC, or a recording of the user's own beside it.
#include <sndfile.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/Resources.h"

namespace cr {
namespace {

namespace fs = std::filesystem;

// A second of silence at `rate` in the format the extension names, written `age` seconds ago.
void writeClip(const fs::path& path, int rate, int age) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  const std::string ext = path.extension().string();
  info.format = ext == ".flac"  ? SF_FORMAT_FLAC | SF_FORMAT_PCM_16
                : ext == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS
                                : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr) << path << ": " << sf_strerror(nullptr);
  std::vector<short> silence(std::size_t(rate), 0);
  sf_writef_short(f, silence.data(), rate);
  sf_close(f);
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(age));
}

TEST(ClipFiles, TheGeneratedFlacOrTheUsersOwnRecordingWrittenLastPlays) {
  struct File {
    const char* ext;
    int rate;  // tells which file was read
    int age;   // seconds since it was written
  };
  struct Case {
    const char* what;
    std::vector<File> files;
    int rate;  // of the clip read; 0: none
  } cases[] = {
      {"the generated FLAC", {{".flac", 22050, 10}}, 22050},
      {"a WAV of the user's own in its place", {{".wav", 16000, 10}}, 16000},
      {"an Ogg of the user's own in its place", {{".ogg", 32000, 10}}, 32000},
      {"a WAV put beside the generated FLAC", {{".flac", 22050, 100}, {".wav", 16000, 5}}, 16000},
      {"an older build's WAV beside a newer FLAC", {{".wav", 16000, 100}, {".flac", 22050, 5}}, 22050},
      {"the newest of three", {{".wav", 16000, 50}, {".ogg", 32000, 2}, {".flac", 22050, 20}}, 32000},
      {"no file", {}, 0},
  };
  for (const Case& c : cases) {
    const fs::path dir = fs::temp_directory_path() / ("chakra-clipfiles-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "audio");
    for (const File& f : c.files) writeClip(dir / "audio" / (std::string("bowl1") + f.ext), f.rate, f.age);
    Resources res;
    res.setRoot(dir.string());
    std::vector<std::string> log;
    res.setLog([&log](const std::string& l) { log.push_back(l); });
    const AudioClip clip = res.clip("bowl1");
    if (c.rate == 0) {
      EXPECT_FALSE(clip) << c.what;
      ASSERT_EQ(log.size(), 1u) << c.what;
      EXPECT_NE(log[0].find("audio/bowl1.flac"), std::string::npos) << log[0];
    } else {
      ASSERT_TRUE(clip) << c.what;
      EXPECT_EQ(clip->rate, c.rate) << c.what;
      EXPECT_FALSE(clip->pcm().empty()) << c.what;
      EXPECT_TRUE(log.empty()) << c.what << ": " << log[0];
    }
    fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace cr
