// The mix as it leaves the sound device: a minute of the real program's output (SDL's disk audio
// driver writes what the mixer plays to a file) through a centre and its follow mode, measured as
// a listener on small speakers would judge it.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/SoundMeasure.h"

extern char** environ;

namespace cr::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 22050;  // the device's rate, mono 16-bit
constexpr double kSeconds = 62;
constexpr const char* kScript =
    "2 press BtnStart\n"
    "4 press btnC4      # a centre: its soundscape and the panel walk\n"
    "6 press BtnNext\n"
    "8 press BtnNext    # the cycle asks, then follows a direction\n";

std::string field(const std::string& line, const std::string& key) {
  const std::string k = "\"" + key + "\":";
  auto at = line.find(k);
  if (at == std::string::npos) return {};
  at += k.size();
  if (line[at] == '"') return line.substr(at + 1, line.find('"', at + 1) - at - 1);
  return line.substr(at, line.find_first_of(",}", at) - at);
}

// Clip name -> narrator ("female" or "male"), from the narration script.
std::map<std::string, std::string> narrators() {
  std::map<std::string, std::string> voices;
  std::ifstream narration(CHAKRA_NARRATION_SCRIPT);
  for (std::string l; std::getline(narration, l);) {
    const auto t1 = l.find('\t'), t2 = l.find('\t', t1 + 1);
    if (!l.empty() && l[0] != '#' && t2 != std::string::npos)
      voices[l.substr(0, t1)] = l.substr(t1 + 1, t2 - t1 - 1);
  }
  return voices;
}

struct Line {
  double from, to;  // seconds into the output
};

class Mix : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path dir = fs::temp_directory_path() / ("chakra-mix-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string raw = (dir / "out.raw").string(), trace = (dir / "trace.jsonl").string(),
                      script = (dir / "mix.script").string();
    std::ofstream(script) << kScript;
    std::vector<std::string> args = {
        CHAKRA_EXE, "--window",        "640x360",  "--seed", "3",       "--seconds", std::to_string(kSeconds),
        "--assets", CHAKRA_ASSETS_DIR, "--script", script,   "--trace", trace, "--no-journal"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw};
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("SDL_AUDIODRIVER=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out_.rate = kRate;
    out_.samples.resize(bytes.size() / 2);
    for (size_t i = 0; i < out_.samples.size(); ++i) {
      int16_t v;
      std::memcpy(&v, bytes.data() + 2 * i, 2);
      out_.samples[i] = float(v) / 32768.0f;
    }
    // When each line was spoken: the voice player's plays and stops in the trace, each line as long
    // as its recording (cut short by a stop).
    std::ifstream t(trace);
    std::map<std::string, double> lengths;
    for (std::string l; std::getline(t, l);) {
      if (field(l, "source") != "myNoteSource") continue;
      const double u = std::atof(field(l, "u").c_str());
      if (!lines_.empty() && lines_.back().to > u) lines_.back().to = u;
      if (field(l, "ev") != "play") continue;
      const std::string clip = field(l, "clip");
      if (!lengths.count(clip))
        lengths[clip] = readSound(std::string(CHAKRA_ASSETS_DIR) + "/audio/" + clip + ".flac").seconds();
      lines_.push_back({u, u + lengths[clip]});
    }
    fs::remove_all(dir);
  }

  static size_t at(double seconds) {
    return std::min(out_.samples.size(), size_t(std::max(0.0, seconds) * kRate));
  }
  // The output between [from, to) seconds.
  static Sound part(double from, double to) {
    Sound s;
    s.rate = kRate;
    s.samples.assign(out_.samples.begin() + at(from), out_.samples.begin() + at(to));
    return s;
  }
  static Sound joined(bool voice) {
    Sound s;
    s.rate = kRate;
    if (voice) {
      for (const Line& l : lines_) {
        const Sound p = part(l.from, l.to);
        s.samples.insert(s.samples.end(), p.samples.begin(), p.samples.end());
      }
      return s;
    }
    // Between lines: a second clear of every line on both sides, after the centre was chosen.
    double from = 5;
    for (const Line& l : lines_) {
      if (l.from - 1 > from + 1) {
        const Sound p = part(from + 1, l.from - 1);
        s.samples.insert(s.samples.end(), p.samples.begin(), p.samples.end());
      }
      from = std::max(from, l.to);
    }
    return s;
  }

  static Sound out_;
  static std::vector<Line> lines_;
};

Sound Mix::out_;
std::vector<Line> Mix::lines_;

TEST_F(Mix, AMinuteOfAPracticeIsLevelCleanAndBalanced) {
  ASSERT_GT(out_.seconds(), kSeconds - 10) << "the disk driver wrote the output";
  ASSERT_GE(lines_.size(), 3u);
  const Sound voice = joined(true), room = joined(false);
  ASSERT_GT(room.seconds(), 5);
  const double voiceDb = voicedRmsDb(voice, -30), roomDb = rmsDb(room);
  std::printf("voice %.1f dBFS RMS, soundscape between lines %.1f dBFS (%.1f dB under), peak %.1f dBFS\n",
              voiceDb, roomDb, voiceDb - roomDb, peakDb(out_));
  EXPECT_NEAR(voiceDb, -20, 2);
  EXPECT_GE(voiceDb - roomDb, 8);
  EXPECT_LE(voiceDb - roomDb, 12);
  EXPECT_LT(peakDb(out_), -1);

  // No clicks: no sample jump above 0.3 of full scale, but at the onset of a line.
  size_t outside = 0, from = 0;
  for (const Line& l : lines_) {
    outside += jumps(out_, 0.3, from, at(l.from));
    from = at(l.from + 0.1);
  }
  outside += jumps(out_, 0.3, from, out_.samples.size());
  EXPECT_EQ(outside, 0u);
}

// The two narrators in one room: their energy above 3 kHz within 4 dB of each other, over every
// line each of them speaks. (Which lines fall into the minute above depends on how many frames the
// machine draws, so the balance is judged on all of them; a gain does not move this measure.)
TEST(Narrators, SoundAlikeAboveThreeKilohertz) {
  Sound female, male;
  female.rate = male.rate = kRate;
  for (const auto& [clip, voice] : narrators()) {
    const Sound s = readSound(std::string(CHAKRA_ASSETS_DIR) + "/audio/" + clip + ".flac");
    ASSERT_EQ(s.rate, kRate) << clip;
    Sound& to = voice == "female" ? female : male;
    to.samples.insert(to.samples.end(), s.samples.begin(), s.samples.end());
  }
  ASSERT_GT(female.seconds(), 60);
  ASSERT_GT(male.seconds(), 60);
  const double f = highBandDb(female, -30), m = highBandDb(male, -30);
  std::printf("above 3 kHz over every line: female %.1f dB, male %.1f dB\n", f, m);
  EXPECT_LE(std::fabs(f - m), 4);
}

}  // namespace
}  // namespace cr::test
