// Long recordings through the real mixer, heard as SDL's disk audio driver writes them: a user's own
// hour-long recording plays, holds, loops and stops as a short clip does while the mixer holds
// none of it whole, and a damaged one plays what it can and says so once. The long files are made
// here, at a low rate, so they take little room.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "support/MixerRecording.h"
#include "support/SoundMeasure.h"

namespace cr::test {
namespace {

namespace fs = std::filesystem;

constexpr int kDeviceRate = kRecordingRate;
constexpr int kFileRate = 1000;  // the least rate a clip may have: an hour is 3.6 million samples

// A recording of `seconds` at `rate` in `format` (FLAC unless said), the same sound on each of its
// channels, written a block at a time.
void writeSound(const fs::path& path, int rate, double seconds, const std::function<double(double)>& at,
                int channels = 1, int format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
  const auto frames = static_cast<long long>(seconds * rate);
  std::vector<float> block(size_t(1 << 14) * size_t(channels));
  for (long long done = 0; done < frames;) {
    const long long n = std::min<long long>(frames - done, 1 << 14);
    for (long long i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) block[size_t(i * channels + c)] = float(at(double(done + i) / rate));
    sf_writef_float(f, block.data(), n);
    done += n;
  }
  sf_close(f);
}

double tone(double hz, double amplitude, double t) { return amplitude * std::sin(2 * M_PI * hz * t); }

// Made once for the suite: an hour, a 100 Hz tone for its first ten seconds and 150 Hz after
// (about a megabyte).
class LongRecording : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    hour_ = fs::temp_directory_path() / ("chakra-hour-" + std::to_string(::getpid()) + ".flac");
    writeSound(hour_, kFileRate, 3600, [](double t) { return tone(t < 10 ? 100 : 150, 0.3, t); });
  }
  static void TearDownTestSuite() { fs::remove(hour_); }
  static fs::path hour_;
};

fs::path LongRecording::hour_;

// The seconds of `out` in which the tone at `hz` is heard, by tenths of a second.
double secondsOf(const Sound& out, double hz) {
  const size_t w = kDeviceRate / 10;
  double heard = 0;
  for (size_t at = 0; at + w <= out.samples.size(); at += w)
    if (toneDb(out, hz, at, at + w) > -20) heard += 0.1;
  return heard;
}

size_t onset(const Sound& out, size_t from = 0) {
  while (from < out.samples.size() && std::fabs(out.samples[from]) < 1e-3f) ++from;
  return from;
}

TEST_F(LongRecording, PlaysHoldsAndStopsAsAShortClipWithoutBeingHeldWhole) {
  const AudioClip hour = Resources::loadWav(hour_.string(), "mine");
  ASSERT_TRUE(hour);
  ASSERT_TRUE(hour->streamed());
  Recording h(true);
  ASSERT_TRUE(h.open());
  Node voice = h.player("myNoteSource", SoundKind::Voice);
  voice.audio().playOneShot(hour);
  h.waitWritten(4);
  EXPECT_TRUE(h.mixer.playing(voice.data()));
  EXPECT_EQ(h.mixer.heldBytes(), 0u) << "nothing of it is held whole";
  h.p.scene.holdAudio(true);
  h.waitWritten(1.5);
  h.p.scene.holdAudio(false);
  h.waitWritten(9);
  voice.audio().stop();
  h.waitWritten(1);
  EXPECT_FALSE(h.mixer.playing(voice.data()));
  const Sound out = h.finish();

  const size_t start = onset(out);
  ASSERT_LT(start, out.samples.size());
  const double level = toneDb(out, 100, start + kDeviceRate / 2, start + 3 * kDeviceRate);
  std::printf("the recording heard at %.1f dB; 100 Hz for %.1f s, 150 Hz for %.1f s\n", level,
              secondsOf(out, 100), secondsOf(out, 150));
  EXPECT_NEAR(level, 20 * std::log10(0.3), 1.0);
  // Held where it was: its first ten seconds are heard whole, neither cut nor heard twice.
  EXPECT_NEAR(secondsOf(out, 100), 10, 0.25);
  EXPECT_GT(secondsOf(out, 150), 1);
  // The hold is silent, and so is the end after the stop.
  const std::vector<double> db = windowDb(out, 0.1);
  int silentWindows = 0;
  for (size_t w = start / (kDeviceRate / 10); w + 15 < db.size(); ++w) silentWindows += db[w] < -60;
  EXPECT_GE(silentWindows, 10);
  EXPECT_LT(rmsDb(out, out.samples.size() - kDeviceRate / 2), -60);
  EXPECT_TRUE(h.log.empty()) << h.log.front();
}

// Just past the length that is held whole, in each format and shape a user may give: looped, it
// starts over with no gap in its hum; played once, its channel ends with it.
TEST_F(LongRecording, LoopsWithoutAGapAndEndsWhenNotLooped) {
  const struct {
    const char* ext;
    int rate, channels, format;
  } kFiles[] = {{"flac", kFileRate, 1, SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                {"ogg", 8000, 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                {"wav", 11025, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT}};
  for (const auto& k : kFiles) {
    SCOPED_TRACE(k.ext);
    const fs::path path =
        fs::temp_directory_path() / ("chakra-loop-" + std::to_string(::getpid()) + "." + k.ext);
    const double length = kMaxWholeClipSeconds + 5;
    writeSound(
        path, k.rate, length, [](double t) { return tone(t < 0.3 ? 250 : 100, 0.2, t); }, k.channels,
        k.format);
    const AudioClip clip = Resources::loadWav(path.string(), "loop");
    ASSERT_TRUE(clip && clip->streamed());
    Recording h(true);
    ASSERT_TRUE(h.open());
    Node looped = h.player("myNoteSource", SoundKind::Voice, true);
    looped.audio().playOneShot(clip);
    h.waitWritten(length + 3);
    EXPECT_TRUE(h.mixer.playing(looped.data()));
    looped.audio().stop();
    h.waitWritten(0.5);
    Node once = h.player("myLaughSource", SoundKind::Bell);
    once.audio().playOneShot(clip);
    h.waitWritten(length + 2);
    EXPECT_FALSE(h.mixer.playing(once.data())) << "its channel ended with it";
    const Sound out = h.finish();
    fs::remove(path);

    const size_t start = onset(out);
    // The 250 Hz mark at its start comes again exactly one length later.
    const size_t w = kDeviceRate / 50;
    size_t again = start + size_t((length - 1) * kDeviceRate);
    while (again + w < out.samples.size() && toneDb(out, 250, again, again + w) < -25) again += w / 4;
    std::printf("started over after %.3f s of a %.1f s recording\n", double(again - start) / kDeviceRate,
                length);
    EXPECT_NEAR(double(again - start) / kDeviceRate, length, 0.03);
    // No gap: every 20 ms from the start to past the loop's turn is heard.
    double lowest = 0;
    for (size_t at = start; at + w < start + size_t((length + 2) * kDeviceRate); at += w)
      lowest = std::min(lowest, rmsDb(out, at, at + w));
    EXPECT_GT(lowest, -25) << "a gap in the hum";
    // Played once: heard for its length, then silence.
    const size_t second = onset(out, start + size_t((length + 3.2) * kDeviceRate));
    EXPECT_GT(
        rmsDb(out, second + size_t((length - 2) * kDeviceRate), second + size_t((length - 1) * kDeviceRate)),
        -25);
    EXPECT_LT(rmsDb(out, second + size_t((length + 0.3) * kDeviceRate)), -60);
    EXPECT_TRUE(h.log.empty()) << h.log.front();
  }
}

// Cut short, or with a stretch of its file overwritten: it plays what it can, nothing hangs, and
// the log has one line about it.
TEST_F(LongRecording, ADamagedOnePlaysWhatItCanAndSaysSoOnce) {
  const struct {
    const char* what;
    bool cut, loop;
  } kDamage[] = {
      {"cut short", true, false}, {"overwritten", false, false}, {"cut short, looped", true, true}};
  for (const auto& d : kDamage) {
    SCOPED_TRACE(d.what);
    const fs::path path =
        fs::temp_directory_path() / ("chakra-damaged-" + std::to_string(::getpid()) + ".flac");
    fs::copy_file(hour_, path, fs::copy_options::overwrite_existing);
    const auto size = fs::file_size(path);
    if (d.cut) {
      fs::resize_file(path, size / 100);  // about the first half minute
    } else {
      std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(std::streamoff(size / 200));
      std::uint32_t x = 5;
      for (int i = 0; i < 20000; ++i) f.put(static_cast<char>((x = x * 1664525u + 1013904223u) >> 24));
    }
    const AudioClip clip = Resources::loadWav(path.string(), "mine");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 3600, 1) << "its header is whole";
    Recording h(true);
    ASSERT_TRUE(h.open());
    Node voice = h.player("myNoteSource", SoundKind::Voice, d.loop);
    voice.audio().playOneShot(clip);
    h.waitWritten(60);
    const bool playing = h.mixer.playing(voice.data());
    const Sound out = h.finish();
    fs::remove(path);
    const size_t start = onset(out);
    EXPECT_GT(toneDb(out, 100, start, start + 5 * kDeviceRate), -12) << "what could be read is heard";
    std::printf("%s: %s\n", d.what, h.log.empty() ? "(nothing logged)" : h.log[0].c_str());
    // Where the file cannot be read on, the clip ends as it would at its end (a looped one starts
    // over there), and says so once.
    EXPECT_EQ(playing, d.loop) << "it ended where its file does";
    ASSERT_EQ(h.log.size(), 1u);
    EXPECT_NE(h.log[0].find("\"mine\" can be read for only"), std::string::npos) << h.log[0];
    if (d.loop)
      EXPECT_GT(rmsDb(out, out.samples.size() - 10 * kDeviceRate), -25);
    else
      EXPECT_LT(rmsDb(out, out.samples.size() - 10 * kDeviceRate), -60);
  }
}

}  // namespace
}  // namespace cr::test
