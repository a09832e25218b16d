// ambientgen: synthesises the seven centre soundscapes and the singing bowl.
//
//   ambientgen NAME OUT.wav      NAME is jg01 .. jg07 or bowl1
//
// A soundscape is a seamless loop: the ambient player repeats it without a break, so the last
// sample must flow into the first. Every continuous part is therefore built from components that
// complete whole cycles over the loop (tone partials and slow swells at k / loop-length Hz), the
// filtered noise bed is run round the loop until the filter's state is periodic, and the occasional
// chimes wrap their decays round the end. Each scape centres on its centre's traditional note
// (C D E F G A B from root to crown) and grows brighter and higher towards the crown.

#include "WavFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using cr::tools::writeWav16;

constexpr int kAmbientRate = 22050;
constexpr int kLoopSeconds = 64;
constexpr std::size_t kLoopSamples = std::size_t(kAmbientRate) * kLoopSeconds;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHighestPartialHz = 8000;  // well below the 11 kHz limit of the sample rate

// Deterministic generator, so that a rebuild gives the very same files.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double a, double b) { return a + (b - a) * uniform(); }

 private:
  std::uint64_t state_;
};

// One period of a sine over the whole loop: a component of k cycles per loop reads entry
// (k * n) mod N, which makes its periodicity exact rather than approximately right.
class LoopSine {
 public:
  LoopSine() : table_(kLoopSamples) {
    for (std::size_t i = 0; i < kLoopSamples; ++i)
      table_[i] = float(std::sin(kTwoPi * double(i) / double(kLoopSamples)));
  }
  float operator[](std::size_t i) const { return table_[i]; }

 private:
  std::vector<float> table_;
};

std::size_t cyclesPerLoop(double hz) {
  return std::max<std::size_t>(1, std::size_t(std::lround(hz * kLoopSeconds)));
}

// A tone partial of whole cycles with its own slow swell (also whole cycles).
struct Partial {
  std::size_t cycles;
  double amplitude;
  std::size_t phase;  // start offset into the loop table
  std::size_t swellCycles;
  double swellDepth;  // 0 steady .. 1 fades fully out at the swell's trough
  std::size_t swellPhase;
};

void addPartial(std::vector<float>& out, const LoopSine& sine, const Partial& p) {
  std::size_t idx = p.phase % kLoopSamples;
  std::size_t swell = p.swellPhase % kLoopSamples;
  for (std::size_t n = 0; n < kLoopSamples; ++n) {
    const double env = 1.0 - p.swellDepth * 0.5 * (1.0 + sine[swell]);
    out[n] += float(p.amplitude * env * sine[idx]);
    idx += p.cycles;
    if (idx >= kLoopSamples) idx -= kLoopSamples;
    swell += p.swellCycles;
    if (swell >= kLoopSamples) swell -= kLoopSamples;
  }
}

// Band-pass (state-variable, topology-preserving) whose centre follows a whole-cycle sweep.
// Running the loop twice and keeping the second pass leaves the filter in its periodic steady
// state, so the noise bed wraps without a seam.
std::vector<float> noiseBed(Rng& rng, const LoopSine& sine, double lowHz, double highHz,
                            std::size_t sweepCycles, double q) {
  std::vector<float> white(kLoopSamples);
  for (auto& w : white) w = float(rng.range(-1.0, 1.0));
  std::vector<float> out(kLoopSamples);
  double ic1 = 0, ic2 = 0;
  const double k = 1.0 / q;
  const std::size_t sweepPhase = std::size_t(rng.uniform() * double(kLoopSamples));
  for (int pass = 0; pass < 2; ++pass) {
    std::size_t sweep = sweepPhase;
    for (std::size_t n = 0; n < kLoopSamples; ++n) {
      const double t = 0.5 * (1.0 + sine[sweep]);
      const double centre = lowHz * std::pow(highHz / lowHz, t);
      const double g = std::tan(M_PI * centre / kAmbientRate);
      const double a1 = 1.0 / (1.0 + g * (g + k));
      const double v3 = white[n] - ic2;
      const double v1 = a1 * ic1 + g * a1 * v3;
      const double v2 = ic2 + g * v1;
      ic1 = 2 * v1 - ic1;
      ic2 = 2 * v2 - ic2;
      out[n] = float(v1 * k);  // unity gain at the centre frequency
      sweep += sweepCycles;
      if (sweep >= kLoopSamples) sweep -= kLoopSamples;
    }
  }
  return out;
}

// A soft struck chime whose decay wraps round the loop's end.
void addChime(std::vector<float>& out, std::size_t start, double hz, double level, double decaySeconds) {
  static constexpr std::array<std::pair<double, double>, 3> kModes = {
      {{1.0, 1.0}, {2.0, 0.22}, {2.76, 0.08}}};
  const std::size_t length = std::min(kLoopSamples, std::size_t(decaySeconds * 7.0 * kAmbientRate));
  for (std::size_t i = 0; i < length; ++i) {
    const double t = double(i) / kAmbientRate;
    const double attack = 1.0 - std::exp(-t / 0.012);
    double v = 0;
    for (const auto& [ratio, amp] : kModes)
      v += amp * std::exp(-t * ratio / decaySeconds) * std::sin(kTwoPi * hz * ratio * t);
    out[(start + i) % kLoopSamples] += float(level * attack * v);
  }
}

struct Interval {
  double ratio;
  double weight;
};

struct Soundscape {
  const char* name;
  double noteHz;                    // the centre's note in the third octave
  std::array<double, 4> octaves;    // weight of the note at x0.5, x1, x2, x4
  int harmonics;                    // harmonics per drone voice
  double rolloff;                   // harmonic h has amplitude h^-rolloff: high = dark
  double brightnessHz;              // partials above it fade away (a gentle low-pass)
  std::vector<Interval> intervals;  // further drone voices above the note
  double noiseLowHz, noiseHighHz, noiseLevel, noiseQ;
  std::size_t noiseSweepCycles, noiseSwellCycles;
  int chimes;
  double chimeOctave;  // chime register as a multiple of the note
  double chimeLevel, chimeDecaySeconds;
  std::uint64_t seed;
  double voiceBandDb = 0;  // a deeper cut of the voice's band, for the brightest soundscapes
};

// Root to crown: the drone's weight moves up the octaves, the harmonics grow richer, the noise
// bed climbs from earthy rumble through water and wind to a faint high air, and the chimes grow
// more frequent. The brow's and the crown's brightness lies above the voice's band: their air
// above 3.5 and 5 kHz, their chimes an octave lower than they would be, and the voice's band cut
// deeper in them (and a little in the throat's).
const std::vector<Soundscape>& soundscapes() {
  static const std::vector<Soundscape> list = {
      {"jg01",
       130.81,
       {0.95, 1.0, 0.30, 0.05},
       6,
       1.9,
       700,
       {{1.5, 0.40}, {0.75, 0.25}},
       55,
       220,
       0.55,
       0.9,
       2,
       3,
       2,
       2.0,
       0.10,
       3.5,
       101},
      {"jg02",
       146.83,
       {0.60, 1.0, 0.45, 0.10},
       7,
       1.7,
       900,
       {{1.5, 0.40}, {2.25, 0.14}},
       140,
       650,
       0.40,
       1.3,
       3,
       7,
       3,
       4.0,
       0.09,
       3.0,
       202},
      {"jg03",
       164.81,
       {0.35, 1.0, 0.55, 0.16},
       8,
       1.5,
       1200,
       {{1.5, 0.45}, {2.5, 0.20}},
       260,
       1100,
       0.30,
       1.5,
       4,
       5,
       4,
       4.0,
       0.08,
       2.6,
       303},
      {"jg04",
       174.61,
       {0.20, 0.9, 0.75, 0.25},
       8,
       1.35,
       1600,
       {{1.5, 0.42}, {1.6667, 0.18}, {2.5, 0.16}},
       450,
       1800,
       0.24,
       1.6,
       3,
       4,
       5,
       4.0,
       0.08,
       2.8,
       404},
      {"jg05",
       196.00,
       {0.00, 0.75, 1.0, 0.32},
       9,
       1.2,
       2200,
       {{1.5, 0.40}, {1.3333, 0.22}, {2.25, 0.14}},
       800,
       3000,
       0.19,
       1.8,
       5,
       6,
       6,
       4.0,
       0.07,
       2.4,
       505,
       8},
      {"jg06",
       220.00,
       {0.00, 0.50, 1.0, 0.45},
       10,
       1.05,
       3000,
       {{1.5, 0.42}, {2.25, 0.18}, {1.2, 0.12}},
       3500,
       8000,
       0.15,
       2.0,
       4,
       8,
       7,
       4.0,
       0.06,
       2.2,
       606,
       12},
      {"jg07",
       246.94,
       {0.00, 0.35, 1.0, 0.60},
       12,
       0.9,
       4000,
       {{1.5, 0.40}, {2.5, 0.16}, {3.0, 0.12}},
       5000,
       9500,
       0.12,
       2.2,
       6,
       9,
       8,
       4.0,
       0.055,
       2.0,
       707,
       16},
  };
  return list;
}

// Pentatonic degrees above the note, for the chimes.
constexpr std::array<double, 5> kPentatonic = {1.0, 1.125, 1.25, 1.5, 1.6667};

void normaliseTo(std::vector<float>& s, double targetRms, double peakCeiling) {
  double energy = 0;
  float peak = 0;
  for (float x : s) {
    energy += double(x) * x;
    peak = std::max(peak, std::fabs(x));
  }
  const double rms = std::sqrt(energy / double(s.size()));
  if (rms <= 0) return;
  const double gain = std::min(targetRms / rms, peakCeiling / peak);
  for (auto& x : s) x = float(x * gain);
}

// Starts the loop at a quiet zero crossing, so that the very first play begins softly. Turning
// the loop keeps it seamless.
void startAtQuietCrossing(std::vector<float>& s) {
  const std::size_t window = kAmbientRate / 10;
  std::size_t best = 0;
  double bestEnergy = 1e300;
  for (std::size_t start = 0; start + window <= s.size(); start += window) {
    double e = 0;
    for (std::size_t i = start; i < start + window; ++i) e += double(s[i]) * s[i];
    if (e < bestEnergy) {
      bestEnergy = e;
      best = start;
    }
  }
  for (std::size_t i = best; i + 1 < std::min(s.size(), best + window); ++i) {
    if ((s[i] <= 0 && s[i + 1] > 0)) {
      best = i + 1;
      break;
    }
  }
  std::rotate(s.begin(), s.begin() + std::ptrdiff_t(best), s.end());
}

// Leaves room for the voice: the band where speech is understood (about 1 to 4 kHz) cut by 10 to
// 12 dB with two broad peaking filters (`deeperDb` more at 2.8 kHz and half that at 1.3 kHz), and
// everything above 3 kHz (the consonants' band) by 10 dB with a shelf, so that the narration
// stays clear over every centre's soundscape. Run round
// the loop twice, keeping the second pass, so the filters' state wraps without a seam.
void clearTheVoiceBand(std::vector<float>& s, double deeperDb) {
  struct Cut {
    double hz, db, q;
    bool shelf;
  };
  const std::array<Cut, 3> kCuts = {{{1300, -10 - deeperDb * 0.5, 0.9, false},
                                     {2800, -12 - deeperDb, 0.9, false},
                                     {3000, -10, 0.7, true}}};
  for (const Cut& c : kCuts) {
    // The usual audio equaliser biquads: a peaking filter, or a high shelf.
    const double a = std::pow(10.0, c.db / 40), w = 2 * M_PI * c.hz / kAmbientRate;
    const double alpha = std::sin(w) / (2 * c.q), cw = std::cos(w);
    double b0, b1, b2, a0, a1, a2;
    if (c.shelf) {
      const double r = 2 * std::sqrt(a) * alpha;
      b0 = a * ((a + 1) + (a - 1) * cw + r);
      b1 = -2 * a * ((a - 1) + (a + 1) * cw);
      b2 = a * ((a + 1) + (a - 1) * cw - r);
      a0 = (a + 1) - (a - 1) * cw + r;
      a1 = 2 * ((a - 1) - (a + 1) * cw);
      a2 = (a + 1) - (a - 1) * cw - r;
    } else {
      b0 = 1 + alpha * a;
      b1 = -2 * cw;
      b2 = 1 - alpha * a;
      a0 = 1 + alpha / a;
      a1 = -2 * cw;
      a2 = 1 - alpha / a;
    }
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 /= a0;
    a2 /= a0;
    const std::vector<float> in = s;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t n = 0; n < in.size(); ++n) {
        const double x = in[n], y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        s[n] = float(y);
      }
  }
}

std::vector<float> renderSoundscape(const Soundscape& sc) {
  static const LoopSine sine;
  Rng rng(sc.seed);
  std::vector<float> drone(kLoopSamples, 0.0f);

  const auto randomPhase = [&] { return std::size_t(rng.uniform() * double(kLoopSamples)); };
  static constexpr std::array<std::size_t, 5> kSwells = {1, 2, 3, 4, 5};
  // One drone voice: a note with its harmonics, each a slowly beating pair (a cycle or two apart
  // over the loop), each with a swell of its own.
  const auto addVoice = [&](double hz, double weight) {
    for (int h = 1; h <= sc.harmonics; ++h) {
      const double f = hz * h;
      const double amp = weight * std::pow(double(h), -sc.rolloff) / (1 + std::pow(f / sc.brightnessHz, 2));
      if (amp < 1e-3 || f > kHighestPartialHz) continue;
      const std::size_t k = cyclesPerLoop(hz * h);
      const std::size_t detune = 1 + std::size_t(h % 3);
      for (int side = 0; side < 2; ++side) {
        Partial p{side == 0 ? k : k + detune,           amp * (side == 0 ? 0.6 : 0.4), randomPhase(),
                  kSwells[rng.next() % kSwells.size()], rng.range(0.25, 0.6),          randomPhase()};
        addPartial(drone, sine, p);
      }
    }
  };
  static constexpr std::array<double, 4> kOctaveFactor = {0.5, 1.0, 2.0, 4.0};
  for (std::size_t o = 0; o < sc.octaves.size(); ++o)
    if (sc.octaves[o] > 0) addVoice(sc.noteHz * kOctaveFactor[o], sc.octaves[o]);
  for (const auto& iv : sc.intervals) addVoice(sc.noteHz * iv.ratio, iv.weight);

  // A slow breath over the whole drone: about five breaths a minute.
  {
    const std::size_t breathCycles = 6;
    std::size_t idx = randomPhase();
    for (std::size_t n = 0; n < kLoopSamples; ++n) {
      drone[n] *= float(0.8 + 0.2 * sine[idx]);
      idx = (idx + breathCycles) % kLoopSamples;
    }
  }
  normaliseTo(drone, 0.1, 0.5);

  std::vector<float> noise =
      noiseBed(rng, sine, sc.noiseLowHz, sc.noiseHighHz, sc.noiseSweepCycles, sc.noiseQ);
  {
    std::size_t a = randomPhase(), b = randomPhase();
    const std::size_t second = sc.noiseSwellCycles * 2 + 1;
    for (std::size_t n = 0; n < kLoopSamples; ++n) {
      const double env = 0.55 + 0.3 * sine[a] + 0.15 * sine[b];
      noise[n] *= float(env);
      a = (a + sc.noiseSwellCycles) % kLoopSamples;
      b = (b + second) % kLoopSamples;
    }
  }
  normaliseTo(noise, 0.1, 0.6);

  std::vector<float> chimes(kLoopSamples, 0.0f);
  for (int j = 0; j < sc.chimes; ++j) {
    const double slot = (double(j) + rng.range(0.2, 0.8)) / sc.chimes;
    const double hz = sc.noteHz * sc.chimeOctave * kPentatonic[rng.next() % kPentatonic.size()];
    addChime(chimes, std::size_t(slot * double(kLoopSamples)), hz, rng.range(0.7, 1.0), sc.chimeDecaySeconds);
  }

  std::vector<float> mix(kLoopSamples);
  for (std::size_t n = 0; n < kLoopSamples; ++n)
    mix[n] = drone[n] + float(sc.noiseLevel) * noise[n] + float(sc.chimeLevel) * chimes[n] * 4.0f;
  clearTheVoiceBand(mix, sc.voiceBandDb);
  // About -18.4 dBFS: the ambient player plays it at 0.3 of its level, which puts the room about
  // 10 dB under the narration (whose voiced parts sit near -20 dBFS), clear on small speakers
  // between the lines and still well under the voices.
  normaliseTo(mix, 0.12, 0.8);
  startAtQuietCrossing(mix);
  return mix;
}

// A singing bowl struck once: inharmonic modes, each a slightly split pair that beats, higher modes
// dying away faster, a soft mallet thump at the strike, and a long natural tail.
std::vector<float> renderBowl() {
  constexpr int rate = kAmbientRate;  // its highest mode is near 3.3 kHz
  constexpr double seconds = 12.0;
  constexpr double fundamentalHz = 216.0;
  struct Mode {
    double ratio, amplitude, decaySeconds, splitHz;
  };
  static constexpr std::array<Mode, 6> kModes = {{{1.000, 1.00, 4.0, 0.9},
                                                  {2.756, 0.62, 2.7, 1.7},
                                                  {5.040, 0.34, 1.7, 2.6},
                                                  {7.910, 0.17, 1.1, 3.3},
                                                  {11.27, 0.08, 0.7, 4.1},
                                                  {15.10, 0.04, 0.45, 5.0}}};
  const std::size_t total = std::size_t(seconds * rate);
  std::vector<float> out(total, 0.0f);
  Rng rng(1234);
  for (const auto& m : kModes) {
    const double f1 = fundamentalHz * m.ratio - m.splitHz / 2;
    const double f2 = fundamentalHz * m.ratio + m.splitHz / 2;
    const double phase2 = rng.range(0, kTwoPi);
    for (std::size_t i = 0; i < total; ++i) {
      const double t = double(i) / rate;
      const double env = (1.0 - std::exp(-t / 0.0015)) * std::exp(-t / m.decaySeconds);
      const double v =
          std::sin(kTwoPi * f1 * t) + 0.8 * std::sin(kTwoPi * f2 * t + phase2) * (1 - std::exp(-t / 0.01));
      out[i] += float(m.amplitude * env * v);
    }
  }
  // The mallet: a few milliseconds of low-passed noise.
  double lp = 0;
  for (std::size_t i = 0; i < std::size_t(0.03 * rate); ++i) {
    const double t = double(i) / rate;
    lp += 0.25 * (rng.range(-1, 1) - lp);
    out[i] += float(0.5 * lp * (1 - std::exp(-t / 0.0005)) * std::exp(-t / 0.004));
  }
  // The last second sinks smoothly into silence.
  const std::size_t fade = std::size_t(1.5 * rate);
  for (std::size_t i = 0; i < fade; ++i)
    out[total - 1 - i] *= float(0.5 - 0.5 * std::cos(M_PI * double(i) / double(fade)));
  float peak = 0;
  for (float x : out) peak = std::max(peak, std::fabs(x));
  for (auto& x : out) x *= 0.8f / peak;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ambientgen jg01..jg07|bowl1 OUT.wav\n");
    return 2;
  }
  const std::string name = argv[1];
  if (name == "bowl1") return writeWav16(argv[2], renderBowl(), kAmbientRate, 1) ? 0 : 1;
  for (const auto& sc : soundscapes())
    if (name == sc.name) return writeWav16(argv[2], renderSoundscape(sc), kAmbientRate, 1) ? 0 : 1;
  std::fprintf(stderr, "ambientgen: unknown sound \"%s\"\n", name.c_str());
  return 2;
}
