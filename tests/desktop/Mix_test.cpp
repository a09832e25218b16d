// The mix as it leaves the sound device: a minute of the real program's output (SDL's disk audio
// driver writes what the mixer plays to a file) through a centre and its follow mode, measured as
// a listener on small speakers would judge it.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/Platform.h"
#include "platform/Resources.h"
#include "runtime/Audio.h"
#include "support/MixerRecording.h"
#include "support/Recogniser.h"
#include "support/SoundMeasure.h"

extern char** environ;

namespace cr::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 22050;    // the device's rate, mono 16-bit
constexpr double kMinute = 62;  // a centre and its follow mode
constexpr double kSeconds = 128;
constexpr const char* kScript =
    "2 press BtnStart\n"
    "4 press btnC4      # a centre: its soundscape and the panel walk\n"
    "6 press BtnNext\n"
    "8 press BtnNext    # the cycle asks, then follows a direction\n"
    "64 key Space       # pause and go on, mute and back\n"
    "66 key Space\n"
    "68 key M\n"
    "70 key M\n"
    "74 press BtnRestart\n"
    "78 press btnCTour  # a random tour: its steps fade the room and change the centre\n";
constexpr double kEdgesFrom = 63.5, kEdgesTo = 71.5;  // the pause and the mute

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
  for (const auto& l : narrationScript(CHAKRA_NARRATION_SCRIPT)) voices[l.name] = l.narrator;
  return voices;
}

struct Line {
  double from, to;  // seconds into the output
  std::string clip;
  long long frame = 0;  // the frame that played it
};

class Mix : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path dir = fs::temp_directory_path() / ("chakra-mix-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string raw = (dir / "out.raw").string(), trace = (dir / "trace.jsonl").string(),
                      script = (dir / "mix.script").string(), log = (dir / "log.txt").string();
    std::ofstream(script) << kScript;
    // A repeatable run (--fps): its frames keep to the sound device's clock, and its log says where
    // the device's first sample lies in program time.
    std::vector<std::string> args = {
        CHAKRA_EXE, "--window", "640x360",         "--seed",   "3",    "--fps",   "30",  "--seconds",
        std::to_string(kSeconds), "--assets", CHAKRA_ASSETS_DIR, "--script", script, "--trace", trace,
        "--log",    log,        "--no-journal"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw};
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("SDL_AUDIODRIVER=", 0) != 0 && std::string(*e).rfind("SDL_DISKAUDIO", 0) != 0)
        env.emplace_back(*e);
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
    std::ifstream logIn(log);
    const std::string reference = "Desktop: the sound device's first sample at program time ",
                      late = "Desktop: frame ";
    for (std::string l; std::getline(logIn, l);) {
      if (l.rfind(reference, 0) == 0) firstSamples_.push_back(std::atof(l.c_str() + reference.size()));
      long long frame = 0;
      double behind = 0;
      if (std::sscanf(l.c_str(), "Desktop: frame %lld began %lf s behind", &frame, &behind) == 2)
        lateFrames_[frame] = behind;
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
      lines_.push_back({u, u + lengths[clip], clip, std::atoll(field(l, "f").c_str())});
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
  // The lines, or what lies between them, in the first minute.
  static Sound joined(bool voice) {
    Sound s;
    s.rate = kRate;
    if (voice) {
      for (const Line& l : lines_) {
        if (l.to > kMinute) break;
        const Sound p = part(l.from, l.to);
        s.samples.insert(s.samples.end(), p.samples.begin(), p.samples.end());
      }
      return s;
    }
    // Between lines: a second clear of every line on both sides, after the centre was chosen.
    double from = 5;
    for (const Line& l : lines_) {
      if (l.from > kMinute) break;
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
  static std::vector<double> firstSamples_;  // program time of the device's first sample, as logged
  static std::map<long long, double> lateFrames_;  // frames begun late, as logged: seconds behind
};

Sound Mix::out_;
std::vector<Line> Mix::lines_;
std::vector<double> Mix::firstSamples_;
std::map<long long, double> Mix::lateFrames_;

// Where `clean` lies in `out`, searched from sample `from` over `span` samples: the offset at which
// its first `n` samples match best.
size_t bestMatch(const Sound& out, const Sound& clean, size_t from, size_t span, size_t n) {
  n = std::min(n, clean.samples.size());
  double best = -1e30;
  size_t at = from;
  for (size_t off = from; off < from + span && off + n < out.samples.size(); off += 2) {
    double s = 0;
    for (size_t i = 0; i < n; i += 4) s += double(out.samples[off + i]) * clean.samples[i];
    if (s > best) {
      best = s;
      at = off;
    }
  }
  return at;
}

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

// A pause, a mute and a random tour: the soundscape breathes with the tour's steps but never falls
// below -50 dBFS between lines nor steps by more than 6 dB in 100 ms. (The trace's clock starts when
// the first frame does, a few tenths of a second after the sound device: a line is taken to reach
// from 0.6 s before its play event to 0.6 s after its end. Speech itself moves by more than 6 dB
// from syllable to syllable, and pause and mute are silent on purpose: the mixer's own tests
// measure their edges.)
TEST_F(Mix, TheRoomOfACentreAndATourHasNoSeams) {
  const std::vector<double> db = windowDb(out_, 0.1);
  auto inLine = [](double t) {
    for (const Line& l : lines_)
      if (t >= l.from - 0.6 && t <= l.to + 0.6) return true;
    return false;
  };
  double steepest = 0, lowest = 0;
  size_t steps = 0, windows = 0;
  for (size_t w = 60; w + 1 < db.size(); ++w) {  // from 6 s, when the centre's soundscape plays
    const double t = double(w) / 10;
    if ((t >= kEdgesFrom && t <= kEdgesTo) || inLine(t) || inLine(t + 0.1)) continue;
    ++windows;
    steepest = std::max(steepest, std::fabs(db[w + 1] - db[w]));
    if (std::fabs(db[w + 1] - db[w]) > 6) ++steps;
    lowest = std::min(lowest, db[w]);
  }
  std::printf("between lines (%.0f s): steepest step %.1f dB in 100 ms, the room at least %.1f dBFS\n",
              double(windows) / 10, steepest, lowest);
  EXPECT_GT(windows, 200u);
  EXPECT_EQ(steps, 0u);
  EXPECT_GT(lowest, -50.0);
}

// A repeatable run keeps sound and trace in step: every line the recording holds begins within
// 50 ms of its play event, from the first line to the last two minutes later. (The run's frames keep
// to the device's clock, which the disk driver runs a little faster than the machine's; the log says
// where the device's first sample lies on the trace's clock. A frame that began late, the machine
// being busy, plays late by as much, and the log says so: a line is held to that.)
TEST_F(Mix, EachLineIsHeardWhenTheTraceSaysItPlays) {
  ASSERT_EQ(firstSamples_.size(), 1u) << "the log says once where the device's first sample lies";
  const double first = firstSamples_[0];
  double latest = 0, worst = 0;
  size_t measured = 0;
  for (const Line& l : lines_) {
    const double heard = l.to - l.from;
    if (heard < 0.5 || (l.from > kEdgesFrom && l.from < kEdgesTo)) continue;  // cut at once, or silenced
    const Sound clean = readSound(std::string(CHAKRA_ASSETS_DIR) + "/audio/" + l.clip + ".flac");
    const auto late = lateFrames_.find(l.frame);
    const double behind = late == lateFrames_.end() ? 0.0 : late->second;
    const double expected = l.from - first;
    const size_t from = at(expected + behind - 0.3);
    const double found =
        double(bestMatch(out_, clean, from, size_t(0.6 * kRate), size_t(std::min(heard, 1.0) * kRate))) / kRate;
    const double off = found - expected - behind;
    EXPECT_LE(std::fabs(off), 0.05) << l.clip << " played at " << l.from << " s, its frame " << behind * 1000
                                    << " ms late";
    if (std::fabs(off) > std::fabs(worst)) worst = off;
    latest = std::max(latest, l.from);
    ++measured;
  }
  std::printf("%zu lines up to %.0f s: the furthest %.1f ms from its play event (first sample at %.3f s; %zu "
              "frames late)\n",
              measured, latest, worst * 1000, first, lateFrames_.size());
  EXPECT_GE(measured, 4u);
  EXPECT_GT(latest, kSeconds - 40) << "the lines reach to the end of the run";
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

// ---- The real mixer in this process: what it does to what the players are told ----

AudioClip clipOf(const char* name, double seconds, const std::function<double(size_t)>& sample) {
  auto c = makeShared<ClipData>();
  c->name = name;
  c->rate = kRate;
  c->channels = 1;
  c->samples.resize(size_t(seconds * kRate));
  for (size_t i = 0; i < c->samples.size(); ++i)
    c->samples[i] = static_cast<std::int16_t>(std::lrint(std::clamp(sample(i), -1.0, 1.0) * 32767));
  return c;
}

std::function<double(size_t)> sine(double hz, double amplitude) {
  return [=](size_t i) { return amplitude * std::sin(2 * M_PI * hz * double(i) / kRate); };
}

// From window `from` on, the windows it takes the level to go from past `a` to past `b` (falling
// when b < a, rising else), and where it got there; -1 when it does not.
std::pair<int, size_t> transition(const std::vector<double>& db, size_t from, double a, double b) {
  const bool falls = b < a;
  auto past = [&](double v, double t) { return falls ? v < t : v > t; };
  size_t i = from;
  while (i < db.size() && !past(db[i], a)) ++i;
  const size_t start = i;
  while (i < db.size() && !past(db[i], b)) ++i;
  if (i >= db.size()) return {-1, db.size()};
  return {int(i - start), i};
}

// Pause, resume, mute and its return ramp over 20-50 ms; a level change glides over about 300 ms;
// a stopped or replaced line fades out; nothing jumps from one sample to the next.
TEST(Mixer, EveryChangeOfWhatIsHeardIsASoftEdge) {
  Recording r;
  ASSERT_TRUE(r.open());
  Node voice = r.player("myNoteSource", SoundKind::Voice);
  SoundLevels& levels = r.p.scene.soundLevels();
  const AudioClip a = clipOf("a", 8, sine(100, 0.4)), b = clipOf("b", 3, sine(200, 0.4));
  voice.audio().playOneShot(a);
  r.wait(0.6);
  r.p.scene.holdAudio(true);
  r.wait(0.4);
  r.p.scene.holdAudio(false);
  r.wait(0.5);
  levels.toggleMute();
  r.wait(0.4);
  levels.toggleMute();
  r.wait(0.5);
  levels.setPercent(SoundKind::Voice, 50);
  r.wait(0.8);
  levels.setPercent(SoundKind::Voice, 100);
  r.wait(0.8);
  voice.audio().stop();  // the next line replaces this one
  voice.audio().playOneShot(b);
  r.wait(1.0);
  voice.audio().stop();
  r.wait(0.3);
  const Sound out = r.finish();
  ASSERT_GT(out.seconds(), 4.5);

  // A whole number of half cycles of the 100 Hz tone and of the 200 Hz tone in each window, so the
  // windows read the tones' level exactly.
  const double ms = 5;
  const std::vector<double> db = windowDb(out, ms / 1000);
  const double full = 20 * std::log10(0.4 / std::sqrt(2.0));
  size_t at = 0;
  while (at < db.size() && db[at] < full - 1) ++at;  // the line's onset
  const struct {
    const char* what;
    double from, to;  // dB relative to full
    double minMs, maxMs;
  } kEdges[] = {{"pause", -1, -30, 15, 50},
                {"resume", -30, -1, 15, 50},
                {"mute", -1, -30, 15, 50},
                {"unmute", -30, -1, 15, 50},
                {"down to 50 %", -1, -18, 150, 450},
                {"back to 100 %", -18, -1, 150, 450},
                {"the last line stops", -1, -30, 25, 85}};
  for (const auto& e : kEdges) {
    SCOPED_TRACE(e.what);
    const auto [windows, end] = transition(db, at, full + e.from, full + e.to);
    ASSERT_GE(windows, 0);
    std::printf("%-20s %3.0f ms\n", e.what, windows * ms);
    EXPECT_GE(windows * ms, e.minMs);
    EXPECT_LE(windows * ms, e.maxMs);
    at = end;
    if (std::string(e.what) == "back to 100 %") at += size_t(1.3 * 1000 / ms);  // past the replaced line
  }
  EXPECT_EQ(jumps(out, 0.05), 0u) << "no sample-to-sample jump above 0.05 of full scale";
}

// A noise loop of `seconds`, each sample its own (so where in the loop a stretch of sound comes
// from can be found).
AudioClip noiseLoop(const char* name, double seconds, double rms, unsigned seed) {
  std::uint32_t x = seed;
  return clipOf(name, seconds, [=](size_t) mutable {
    x = x * 1664525u + 1013904223u;
    return (double(x >> 8) / double(1u << 24) * 2 - 1) * rms * std::sqrt(3.0);
  });
}

// Where in `clip` the stretch of `out` at `from` was taken (the offset that matches it best).
double loopOffset(const Sound& out, size_t from, const AudioClip& clip) {
  const size_t n = 400;
  double best = -1;
  size_t bestAt = 0;
  for (size_t off = 0; off + n < clip->samples.size(); ++off) {
    double c = 0;
    for (size_t i = 0; i < n; ++i) c += out.samples[from + i] * clip->samples[off + i];
    if (c > best) {
      best = c;
      bestAt = off;
    }
  }
  return double(bestAt) / kRate;
}

// A tour step's end: the program fades the soundscape to nothing, stops it and starts it again;
// the room is heard no lower than 12 dB under its level and goes on from where its loop was. The
// next centre's soundscape comes in by an equal-power crossfade of a second or more, and the
// soundscape steps back a few decibels under a spoken line.
TEST(Mixer, TheRoomBreathesButNeverFallsSilentNorStartsOver) {
  Recording r;
  ASSERT_TRUE(r.open());
  Node env = r.player("myEnvSource", SoundKind::Soundscape, true);
  Node voice = r.player("myNoteSource", SoundKind::Voice);
  const double loop = 3;
  const AudioClip first = noiseLoop("first", loop, 0.2, 7),
                  next = clipOf("next", loop, sine(1000, 0.2 * std::sqrt(2.0)));
  env.audio().setVolume(0.5f);
  env.audio().playOneShot(first);
  r.wait(2.5);
  for (int k = 0; k <= 50; ++k) {
    env.audio().setVolume(0.5f * float(50 - k) / 50);
    r.wait(0.02);
  }
  env.audio().stop();
  r.wait(0.4);
  env.audio().setVolume(0.5f);
  env.audio().playOneShot(first);
  r.wait(2.2);
  env.audio().stop();
  env.audio().playOneShot(next);
  r.wait(2.5);
  voice.audio().playOneShot(clipOf("line", 1.5, sine(300, 0.3)));
  r.wait(3.0);
  const Sound out = r.finish();
  ASSERT_GT(out.seconds(), 10);

  size_t onset = 0;
  while (onset < out.samples.size() && std::fabs(out.samples[onset]) < 1e-4f) ++onset;
  const double start = double(onset) / kRate;
  const std::vector<double> db = windowDb(out, 0.1);
  const double bed = rmsDb(out, size_t((start + 1.8) * kRate), size_t((start + 2.4) * kRate));
  EXPECT_NEAR(bed, 20 * std::log10(0.2 * 0.5), 1.5) << "the soundscape at its player's level";
  double lowest = 0, steepest = 0;
  const double lineAt = start + 2.5 + 1.02 + 0.4 + 2.2 + 2.5;  // (the line's onset is a step)
  for (size_t w = size_t((start + 1.6) * 10); w < size_t(lineAt * 10) - 1; ++w) {
    lowest = std::min(lowest, db[w] - bed);
    if (w > 0) steepest = std::max(steepest, std::fabs(db[w] - db[w - 1]));
  }
  std::printf("soundscape %.1f dBFS; lowest %.1f dB under it, steepest step %.1f dB in 100 ms\n", bed,
              -lowest, steepest);
  EXPECT_GE(lowest, -13.0) << "never more than 12 dB under the bed";
  EXPECT_LE(steepest, 6.0);

  // Back after the stop: the loop goes on where it was. (Started over, it would read about 1.2 s.)
  const double back = start + 2.5 + 1.02 + 0.4 + 1.6;
  const double expected = std::fmod(back - start, loop), found = loopOffset(out, size_t(back * kRate), first);
  const double apart = std::fabs(std::remainder(found - expected, loop));
  std::printf("back at %.2f s into its loop (%.2f s expected going on)\n", found, expected);
  EXPECT_LT(apart, 0.15);

  // The crossfade: the next soundscape's tone from 20 dB under its level to 1 dB under it takes a
  // second or more, while the room as a whole stays within 3 dB.
  const double swap = start + 2.5 + 1.02 + 0.4 + 2.2;
  const double toneFull = toneDb(out, 1000, size_t((swap + 1.8) * kRate), size_t((swap + 2.4) * kRate));
  double risen = 0, lowestSum = 0, highestSum = -120;
  for (double t = swap - 0.2; t < swap + 2.0; t += 0.05) {
    const double tone = toneDb(out, 1000, size_t(t * kRate), size_t((t + 0.05) * kRate));
    if (tone > toneFull - 20 && tone < toneFull - 1) risen += 0.05;
    const double sum = rmsDb(out, size_t(t * kRate), size_t((t + 0.05) * kRate)) - bed;
    lowestSum = std::min(lowestSum, sum);
    highestSum = std::max(highestSum, sum);
  }
  std::printf("crossfade %.2f s; the room within %.1f..%.1f dB of its level\n", risen, lowestSum, highestSum);
  EXPECT_GE(risen, 0.8);  // of a 1.5 s quarter sine, the part from -20 to -1 dB is 0.95 s
  EXPECT_GE(lowestSum, -3.0);
  EXPECT_LE(highestSum, 1.5);

  // Under the line the soundscape steps back, and comes back after it.
  const double line = swap + 2.5;
  const double before = toneDb(out, 1000, size_t((line - 0.6) * kRate), size_t((line - 0.1) * kRate));
  const double under = toneDb(out, 1000, size_t((line + 0.5) * kRate), size_t((line + 1.2) * kRate));
  const double after = toneDb(out, 1000, size_t((line + 2.5) * kRate), size_t((line + 2.9) * kRate));
  std::printf("under a line the soundscape steps back %.1f dB\n", before - under);
  EXPECT_GE(before - under, 6.0);
  EXPECT_LE(before - under, 10.0);
  EXPECT_NEAR(after, before, 1.0);
}

// The sleep timer's last minute: the room, at the level the program plays a centre's soundscape,
// fades as the timer fades it (squared, in steps of a tenth of a second, the first still at full
// level), then the soundscape stops and the bowl rings into the faded room softly. From the first
// sample of that minute to the bowl's end no 100 ms is louder than -32 dBFS, and the bowl swells in
// rather than strikes. (The root's soundscape has the loudest moments of the seven: -22.7 dBFS over
// 100 ms at full level.)
TEST(Mixer, TheSleepTimersLastMinuteAndItsBowlLetASleeperSleep) {
  const auto load = [](const char* name) {
    return Resources::loadWav(std::string(CHAKRA_ASSETS_DIR) + "/audio/" + name + ".flac", name);
  };
  const AudioClip bowl = load("bowl1"), scape = load("jg01");
  ASSERT_TRUE(bowl && scape);
  Recording r(true);
  ASSERT_TRUE(r.open());
  Node env = r.player("myEnvSource", SoundKind::Soundscape, true);
  Node bell = r.player("myLaughSource", SoundKind::Bell);
  SoundLevels& levels = r.p.scene.soundLevels();
  env.audio().setVolume(0.1f);
  env.audio().playOneShot(scape, 3.0f);
  r.waitWritten(5.0);
  // Where the minute begins in the output: a change is mixed into the next buffer the device
  // takes, which in this fast recording is taken at once, half a buffer after the sound's clock.
  double minuteFrom = 0;
  ASSERT_TRUE(r.mixer.soundClock(minuteFrom));
  minuteFrom += 0.5 * 1024 / kRate;
  const double fadeFrom = r.written();
  levels.setFading(true);
  for (int left = 600; left >= 0; --left) {
    levels.setFade(float(left * left) / (600.0f * 600.0f));
    r.waitWritten(0.1);
  }
  env.audio().stop();
  const double struck = r.written();
  bell.audio().playOneShot(bowl, 0.3f);
  r.waitWritten(12.5);
  const Sound out = r.finish();

  const std::vector<double> db = windowDb(out, 0.1);
  const auto at = [](double seconds) { return size_t(seconds * kRate); };
  const double full = rmsDb(out, at(2.5), at(fadeFrom - 0.3));
  const double before = *std::max_element(db.begin() + 25, db.begin() + std::ptrdiff_t((fadeFrom - 0.3) * 10));
  Sound ending;
  ending.rate = kRate;
  ending.samples.assign(out.samples.begin() + std::ptrdiff_t(at(struck)), out.samples.end());
  // The file lags what was mixed by up to two buffers: the fade's first step lies within 0.2 s
  // after the length written when it was taken.
  const size_t bowlFrom = size_t(struck * 10);
  ASSERT_LT(bowlFrom + 40, db.size());
  // Every 100 ms of the minute, in steps of 10 ms from its first sample.
  double minute = -200, tenth = -200;
  for (double t = minuteFrom; t + 0.1 <= struck; t += 0.01) {
    const double w = rmsDb(out, at(t), at(t + 0.1));
    minute = std::max(minute, w);
    if (t < minuteFrom + 10) tenth = std::max(tenth, w);
  }
  const double loudest = *std::max_element(db.begin() + std::ptrdiff_t(bowlFrom), db.end());
  size_t onset = bowlFrom;
  while (onset < db.size() && db[onset] < -70) ++onset;
  ASSERT_LT(onset + 1, db.size());
  std::printf("the room at %.1f dBFS (loudest 100 ms %.1f dBFS); its last minute: loudest 100 ms %.1f dBFS (in its first 10 s %.1f); "
              "closing bowl: loudest 100 ms %.1f dBFS, first %.1f dBFS, peak %.1f dBFS\n",
              full, before, minute, tenth, loudest, db[onset], peakDb(ending));
  EXPECT_GT(before, -32.0) << "the room at its level before the last minute";
  EXPECT_LT(minute, -32.0);
  EXPECT_LT(loudest, -32.0);
  EXPECT_LT(db[onset], loudest - 6) << "struck softly: it swells in rather than strikes";
  EXPECT_EQ(jumps(out, 0.05), 0u);
}

// Every centre's soundscape, at the level the program plays it, under lines of both narrators:
// the lines cut out of the real mix are understood nearly as well as their clean clips, centre by
// centre.
TEST(Mixer, TheVoiceStaysClearOverEveryCentresSoundscape) {
  if (const std::string why = recogniserMissing(); !why.empty()) GTEST_SKIP() << why;
  // Lines of both narrators spread over the script, the same over every centre: sixteen of them
  // here, enough for the rate of each centre to hold from run to run; CHAKRA_MIX_LINES=N measures
  // another number.
  const char* more = std::getenv("CHAKRA_MIX_LINES");
  const size_t count = more ? size_t(std::max(2, std::atoi(more))) : 16;
  std::vector<ScriptLine> lines, all;
  for (const auto& l : narrationScript(CHAKRA_NARRATION_SCRIPT))
    if (const size_t n = captionWords(l.words).size(); n >= 8 && n <= 16) all.push_back(l);
  for (size_t i = 0; i < all.size() && lines.size() < count; i += std::max<size_t>(1, all.size() / count))
    lines.push_back(all[i]);
  ASSERT_EQ(lines.size(), count);
  std::map<std::string, AudioClip> clips;
  std::map<std::string, Sound> sounds;
  for (const auto& l : lines) {
    clips[l.name] = Resources::loadWav(std::string(CHAKRA_ASSETS_DIR) + "/audio/" + l.name + ".flac", l.name);
    ASSERT_TRUE(clips[l.name]) << l.name;
    sounds["clean-" + l.name] = readSound(std::string(CHAKRA_ASSETS_DIR) + "/audio/" + l.name + ".flac");
  }

  Recording r(true);
  ASSERT_TRUE(r.open());
  Node env = r.player("myEnvSource", SoundKind::Soundscape, true);
  Node voice = r.player("myNoteSource", SoundKind::Voice);
  struct Cut {
    int centre;
    std::string line;
    double from;  // where the line began in the output, at the latest
  };
  std::vector<Cut> cuts;
  for (int c = 1; c <= 7; ++c) {
    const std::string name = "jg0" + std::to_string(c);
    const AudioClip scape =
        Resources::loadWav(std::string(CHAKRA_ASSETS_DIR) + "/audio/" + name + ".flac", name);
    ASSERT_TRUE(scape) << name;
    env.audio().setVolume(0.1f);  // as the program plays a centre's soundscape
    env.audio().playOneShot(scape, 3.0f);
    r.waitWritten(2.0);
    for (const auto& l : lines) {
      const double from = r.written();
      voice.audio().playOneShot(clips[l.name], 1.5f);
      cuts.push_back({c, l.name, from});
      r.waitWritten(sounds["clean-" + l.name].seconds() + 0.6);
    }
  }
  const Sound out = r.finish();
  std::printf("mixed %.0f s of sound\n", out.seconds());
  // Each line where it lies in the output: the offset at which the clean clip matches it best.
  for (const Cut& c : cuts) {
    const Sound& clean = sounds["clean-" + c.line];
    const size_t at = bestMatch(out, clean, size_t(c.from * kRate), size_t(0.8 * kRate), kRate);
    Sound mixed;
    mixed.rate = kRate;
    mixed.samples.assign(
        out.samples.begin() + std::ptrdiff_t(at),
        out.samples.begin() + std::ptrdiff_t(std::min(out.samples.size(), at + clean.samples.size())));
    sounds["c" + std::to_string(c.centre) + "-" + c.line] = mixed;
  }
  const auto heard = recognise(
      sounds, (fs::temp_directory_path() / ("chakra-mix-wer-" + std::to_string(::getpid()))).string());
  auto rate = [&](const std::string& prefix) {
    size_t errors = 0, total = 0;
    for (const auto& l : lines) {
      const auto said = captionWords(l.words);
      auto it = heard.find(prefix + l.name);
      errors += wordErrors(said, it == heard.end() ? std::vector<std::string>{} : captionWords(it->second));
      total += said.size();
    }
    return double(errors) / double(total);
  };
  const double clean = rate("clean-");
  std::printf("word error rate of the clean clips %.3f; in the mix:", clean);
  for (int c = 1; c <= 7; ++c) std::printf(" centre %d %.3f", c, rate("c" + std::to_string(c) + "-"));
  std::printf("\n");
  // The aim is 0.10 for every centre, which sixteen lines keep to (at most 0.09 over three runs);
  // where each line falls in a soundscape's loop moves a centre's rate by a few hundredths from run
  // to run, so the bound leaves that much room.
  for (int c = 1; c <= 7; ++c) EXPECT_LE(rate("c" + std::to_string(c) + "-"), clean + 0.15) << "centre " << c;
  fs::remove_all(fs::temp_directory_path() / ("chakra-mix-wer-" + std::to_string(::getpid())));
}

}  // namespace
}  // namespace cr::test
