// Measures of recorded sound, as a listener on small speakers would judge it: loudness while a voice
// speaks, the level between lines, peaks, sample jumps (clicks and rasp) and the share of energy
// above 3 kHz (hiss and harshness). Samples are mono floats in -1..1.
#pragma once

#include <string>
#include <vector>

namespace cr::test {

struct Sound {
  std::vector<float> samples;  // mono (a file's channels are averaged)
  int rate = 0;
  double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

// Reads a sound file (any format libsndfile reads); empty when it cannot be read.
Sound readSound(const std::string& path);

double toDb(double linear);  // 20 log10, floored at -120 dB

// Root mean square of [from, to) in dBFS (a full-scale sine reads -3 dBFS).
double rmsDb(const Sound& s, size_t from = 0, size_t to = size_t(-1));
// RMS over the 20 ms frames louder than `gateDb` (the voiced part of a spoken line).
double voicedRmsDb(const Sound& s, double gateDb = -45.0);
double peakDb(const Sound& s);
// Sample-to-sample changes larger than `threshold` of full scale, in [from, to).
size_t jumps(const Sound& s, double threshold, size_t from = 0, size_t to = size_t(-1));
// Energy above 3 kHz relative to all of it, in dB (a fourth-order high-pass), over the frames
// louder than `gateDb`.
double highBandDb(const Sound& s, double gateDb = -45.0);
// The RMS of each consecutive window of `seconds`, in dBFS (the level as a meter shows it).
std::vector<double> windowDb(const Sound& s, double seconds = 0.1);
// The amplitude of the sine at `hz` in [from, to) (a single-bin Fourier measure), in dB of full
// scale: a full-scale sine reads 0 dB.
double toneDb(const Sound& s, double hz, size_t from, size_t to);
// Raw 16-bit mono samples, as SDL's disk audio driver writes them; empty when unreadable.
Sound readRaw(const std::string& path, int rate);

}  // namespace cr::test
