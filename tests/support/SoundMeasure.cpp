/*
 * Turns recordings into mono float samples and reduces them to level figures. The two readers fill
 * a Sound, and the measures take it by const reference and keep nothing between calls, so their
 * order is free. The gated measures cut the sound into 20 ms frames and let rmsDb decide which
 * frames count. Level measures answer -120 for an empty range, not minus infinity or NaN.
 */
#include "support/SoundMeasure.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace cr::test {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A second-order Butterworth high-pass (the bilinear transform's biquad).
struct HighPass {
  double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  HighPass(double cutoff, int rate) {
    // The quality factor is sqrt(0.5), which makes the response Butterworth. Dividing the
    // coefficients by a0 here spares a division per sample.
    const double w = 2 * kPi * cutoff / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * std::sqrt(0.5));
    const double a0 = 1 + alpha;
    b0 = (1 + cw) / 2 / a0;
    b1 = -(1 + cw) / a0;
    b2 = b0;
    a1 = -2 * cw / a0;
    a2 = (1 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value must be saved before the newer one overwrites it. The history belongs to the
    // instance, so each signal needs a fresh filter.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// 882 samples at 44100 Hz. At least 1, so that loops stepping by a frame still advance when the
// rate is 0.
size_t frameOf(const Sound& s) { return std::max<size_t>(1, size_t(s.rate / 50)); }

}  // namespace

Sound readSound(const std::string& path) {
  Sound s;
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (!f) return s;
  std::vector<float> all(size_t(info.frames) * size_t(info.channels));
  const sf_count_t got = sf_readf_float(f, all.data(), info.frames);
  sf_close(f);
  s.rate = info.samplerate;
  // Sized by the frames really read, so a short read leaves no false silence at the end.
  s.samples.resize(size_t(got));
  for (size_t i = 0; i < s.samples.size(); ++i) {
    float sum = 0;
    // Channels are interleaved: in stereo, frame 3 of the second channel is at 3 * 2 + 1 = 7.
    for (int c = 0; c < info.channels; ++c) sum += all[i * size_t(info.channels) + size_t(c)];
    s.samples[i] = sum / float(info.channels);
  }
  return s;
}

double toDb(double linear) { return linear > 1e-6 ? 20 * std::log10(linear) : -120.0; }

double rmsDb(const Sound& s, size_t from, size_t to) {
  // The clamp lets the default `to` mean the end of the sound.
  to = std::min(to, s.samples.size());
  if (from >= to) return -120.0;
  double e = 0;
  for (size_t i = from; i < to; ++i) e += double(s.samples[i]) * s.samples[i];
  return toDb(std::sqrt(e / double(to - from)));
}

double voicedRmsDb(const Sound& s, double gateDb) {
  const size_t frame = frameOf(s);
  double e = 0;
  size_t n = 0;
  for (size_t at = 0; at + frame <= s.samples.size(); at += frame)
    if (rmsDb(s, at, at + frame) > gateDb) {
      // Energy is pooled across the voiced frames before the root, rather than averaging their dB
      // values. A trailing part-frame is ignored.
      for (size_t i = at; i < at + frame; ++i) e += double(s.samples[i]) * s.samples[i];
      n += frame;
    }
  return n ? toDb(std::sqrt(e / double(n))) : -120.0;
}

double peakDb(const Sound& s) {
  float p = 0;
  for (float x : s.samples) p = std::max(p, std::fabs(x));
  return toDb(p);
}

size_t jumps(const Sound& s, double threshold, size_t from, size_t to) {
  to = std::min(to, s.samples.size());
  size_t n = 0;
  // Starts at 1 at the earliest, since each sample is compared with the one before it.
  for (size_t i = std::max<size_t>(from, 1); i < to; ++i)
    if (std::fabs(double(s.samples[i]) - s.samples[i - 1]) > threshold) ++n;
  return n;
}

double highBandDb(const Sound& s, double gateDb) {
  if (s.rate <= 0) return -120.0;
  HighPass h1(3000, s.rate), h2(3000, s.rate);
  std::vector<float> high(s.samples.size());
  // Two second-order passes make the fourth-order slope. Quiet frames are filtered too, so the
  // filter's history has no gaps.
  for (size_t i = 0; i < s.samples.size(); ++i) high[i] = float(h2(h1(s.samples[i])));
  const size_t frame = frameOf(s);
  double all = 0, top = 0;
  for (size_t at = 0; at + frame <= s.samples.size(); at += frame) {
    if (rmsDb(s, at, at + frame) <= gateDb) continue;
    for (size_t i = at; i < at + frame; ++i) {
      all += double(s.samples[i]) * s.samples[i];
      top += double(high[i]) * high[i];
    }
  }
  // A ratio of energies, hence 10 log10: a quarter of the energy above the cutoff reads about -6
  // dB.
  return all > 0 ? 10 * std::log10(std::max(top, 1e-12) / all) : -120.0;
}

std::vector<double> windowDb(const Sound& s, double seconds) {
  std::vector<double> out;
  const size_t w = std::max<size_t>(1, size_t(seconds * s.rate));
  for (size_t at = 0; at + w <= s.samples.size(); at += w) out.push_back(rmsDb(s, at, at + w));
  return out;
}

double toneDb(const Sound& s, double hz, size_t from, size_t to) {
  to = std::min(to, s.samples.size());
  if (from >= to || s.rate <= 0) return -120.0;
  double re = 0, im = 0;
  const double w = 2 * kPi * hz / s.rate;
  for (size_t i = from; i < to; ++i) {
    re += s.samples[i] * std::cos(w * double(i));
    im += s.samples[i] * std::sin(w * double(i));
  }
  // A sine of amplitude A sums to about A * N / 2 over N samples, hence the factor 2; hypot makes
  // the phase irrelevant.
  return toDb(2 * std::hypot(re, im) / double(to - from));
}

Sound readRaw(const std::string& path, int rate) {
  Sound s;
  s.rate = rate;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An odd last byte is dropped.
  s.samples.resize(bytes.size() / 2);
  for (size_t i = 0; i < s.samples.size(); ++i) {
    std::int16_t v;
    std::memcpy(&v, bytes.data() + 2 * i, 2);
    s.samples[i] = float(v) / 32768.0f;
  }
  return s;
}

}  // namespace cr::test
