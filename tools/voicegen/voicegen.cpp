// voicegen: speaks the narration script with the distribution's flite voices.
//
//   voicegen --script FILE --out DIR [--only NAME]...
//
// FILE holds lines NAME<TAB>VOICE<TAB>WORDS (VOICE "female" or "male"; '#' starts a comment line).
// Each selected line becomes DIR/NAME.wav: 16-bit mono at the program's sound rate (the voices
// speak at 16 kHz and are resampled), spoken slowly, with a
// calm pause between sentences, loudness-normalised, and faded in and out so it starts and ends
// without a click. The words stay the caption; only what is handed to the synthesiser is adapted
// (a few respellings and dash pauses), so captions and recordings say the same thing.

#include "WavFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

extern "C" {
#include <flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
}

namespace {

using cr::tools::writeWav16;

// Slower than flite's natural pace: calm, unhurried speech that is still easy to follow.
constexpr float kDurationStretch = 1.2f;
constexpr double kSentenceGapSeconds = 0.55;
constexpr double kLeadSilenceSeconds = 0.12;
constexpr double kTailSilenceSeconds = 0.35;
constexpr double kFadeInSeconds = 0.02;
constexpr double kFadeOutSeconds = 0.06;
constexpr double kTargetRms = 0.1;  // about -20 dBFS over the voiced part
// The rate the program plays every sound at: written at it, the clips play without conversion.
constexpr int kOutputRate = 22050;
constexpr int kResampleTaps = 16;      // on each side of the point, for the windowed-sinc resampler
constexpr double kPeakCeiling = 0.89;  // about -1 dBFS

struct ScriptLine {
  std::string name;
  std::string voice;
  std::string words;
  int lineNumber = 0;
};

bool readScript(const std::string& path, std::vector<ScriptLine>& lines) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "voicegen: cannot read %s\n", path.c_str());
    return false;
  }
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    const auto tab1 = text.find('\t');
    const auto tab2 = tab1 == std::string::npos ? std::string::npos : text.find('\t', tab1 + 1);
    if (tab2 == std::string::npos || tab1 == 0 || tab2 + 1 >= text.size()) {
      std::fprintf(stderr, "%s:%d: expected NAME<TAB>VOICE<TAB>WORDS\n", path.c_str(), number);
      return false;
    }
    ScriptLine line{text.substr(0, tab1), text.substr(tab1 + 1, tab2 - tab1 - 1), text.substr(tab2 + 1),
                    number};
    if (line.voice != "female" && line.voice != "male") {
      std::fprintf(stderr, "%s:%d: voice must be female or male, not \"%s\"\n", path.c_str(), number,
                   line.voice.c_str());
      return false;
    }
    if (line.name.find_first_of("/\\") != std::string::npos || line.name == "." || line.name == "..") {
      std::fprintf(stderr, "%s:%d: clip name \"%s\" is not a plain file name\n", path.c_str(), number,
                   line.name.c_str());
      return false;
    }
    lines.push_back(std::move(line));
  }
  return true;
}

std::string lowercase(std::string s) {
  for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// What the synthesiser reads. Captions write "Spirit- Mind-" for a spoken pause; a few words are
// respelled because the lexicon misreads them ("chi" as the Greek letter, "chakra" with a weak
// first vowel).
std::string speechText(const std::string& words) {
  static const std::map<std::string, std::string> respell = {
      {"chi", "chee"}, {"chakra", "chockra"}, {"chakras", "chockras"}};
  std::string out;
  std::string word;
  auto flush = [&] {
    if (word.empty()) return;
    const auto it = respell.find(lowercase(word));
    out += it == respell.end() ? word : it->second;
    word.clear();
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char c = words[i];
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
      word += c;
      continue;
    }
    flush();
    const bool dashPause = c == '-' && (i + 1 == words.size() || words[i + 1] == ' ');
    out += dashPause ? ',' : c;
  }
  flush();
  return out;
}

// Sentences keep their closing mark, which gives each its falling or rising close.
std::vector<std::string> sentences(const std::string& text) {
  std::vector<std::string> out;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    current += text[i];
    const bool closing = text[i] == '.' || text[i] == '!' || text[i] == '?';
    if (closing && (i + 1 == text.size() || text[i + 1] == ' ')) {
      out.push_back(current);
      current.clear();
    }
  }
  if (current.find_first_not_of(' ') != std::string::npos) out.push_back(current);
  return out;
}

// Cuts the synthesiser's own silence from both ends, keeping a short margin so that soft
// consonants at the edges survive.
std::vector<float> trimSilence(const std::vector<float>& s, int rate) {
  const std::size_t frame = std::size_t(rate / 100);
  constexpr float kThreshold = 0.006f;  // about -45 dBFS
  std::size_t first = s.size(), last = 0;
  for (std::size_t start = 0; start + frame <= s.size(); start += frame) {
    double energy = 0;
    for (std::size_t i = start; i < start + frame; ++i) energy += double(s[i]) * s[i];
    if (std::sqrt(energy / double(frame)) > kThreshold) {
      first = std::min(first, start);
      last = std::max(last, start + frame);
    }
  }
  if (first >= last) return {};
  const std::size_t margin = std::size_t(rate * 0.03);
  first = first > margin ? first - margin : 0;
  last = std::min(s.size(), last + margin);
  return {s.begin() + std::ptrdiff_t(first), s.begin() + std::ptrdiff_t(last)};
}

void appendSilence(std::vector<float>& s, int rate, double seconds) {
  s.insert(s.end(), std::size_t(seconds * rate), 0.0f);
}

// Removes the low rumble and DC offset that would waste headroom (first-order high-pass, 60 Hz).
void highPass(std::vector<float>& s, int rate) {
  const double rc = 1.0 / (2.0 * M_PI * 60.0);
  const double alpha = rc / (rc + 1.0 / rate);
  double prevIn = 0, prevOut = 0;
  for (auto& x : s) {
    const double y = alpha * (prevOut + x - prevIn);
    prevIn = x;
    prevOut = y;
    x = float(y);
  }
}

// Every clip plays at the same loudness, measured over its voiced frames only so that pauses do
// not make a clip louder; the peak stays below the ceiling.
void normalise(std::vector<float>& s, int rate) {
  const std::size_t frame = std::size_t(rate / 50);
  double energy = 0;
  std::size_t counted = 0;
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  for (std::size_t start = 0; start + frame <= s.size(); start += frame) {
    double e = 0;
    for (std::size_t i = start; i < start + frame; ++i) e += double(s[i]) * s[i];
    if (std::sqrt(e / double(frame)) > 0.01 * peak) {
      energy += e;
      counted += frame;
    }
  }
  if (counted == 0 || peak <= 0) return;
  const double rms = std::sqrt(energy / double(counted));
  const double gain = std::min(kTargetRms / rms, kPeakCeiling / peak);
  for (auto& x : s) x = float(x * gain);
}

void fadeEnds(std::vector<float>& s, int rate) {
  const auto fade = [&](std::size_t length, bool in) {
    length = std::min(length, s.size());
    for (std::size_t i = 0; i < length; ++i) {
      const double g = 0.5 - 0.5 * std::cos(M_PI * double(i) / double(length));
      s[in ? i : s.size() - 1 - i] *= float(g);
    }
  };
  fade(std::size_t(kFadeInSeconds * rate), true);
  fade(std::size_t(kFadeOutSeconds * rate), false);
}

cst_voice* voiceFor(const std::string& name) {
  static cst_voice* female = nullptr;
  static cst_voice* male = nullptr;
  cst_voice*& v = name == "female" ? female : male;
  if (!v) {
    v = name == "female" ? register_cmu_us_slt(nullptr) : register_cmu_us_rms(nullptr);
    if (v) feat_set_float(v->features, "duration_stretch", kDurationStretch);
  }
  return v;
}

// Band-limited resampling by windowed sinc (a Lanczos window). Going up in rate there is nothing
// above the old Nyquist frequency to remove, so the kernel is the plain interpolating one.
std::vector<float> resample(const std::vector<float>& in, int from, int to) {
  if (from == to || in.empty()) return in;
  constexpr double kPi = 3.141592653589793;
  const double step = double(from) / double(to);
  const double cutoff = std::min(1.0, double(to) / double(from));  // below 1 only when going down
  const std::size_t n = std::size_t(double(in.size()) / step);
  std::vector<float> out(n);
  auto sinc = [&](double x) { return std::fabs(x) < 1e-9 ? 1.0 : std::sin(kPi * x) / (kPi * x); };
  for (std::size_t i = 0; i < n; ++i) {
    const double t = double(i) * step;
    const long centre = long(std::floor(t));
    double acc = 0;
    for (long k = centre - kResampleTaps + 1; k <= centre + kResampleTaps; ++k) {
      if (k < 0 || k >= long(in.size())) continue;
      const double x = t - double(k);
      acc += double(in[std::size_t(k)]) * cutoff * sinc(x * cutoff) * sinc(x / kResampleTaps);
    }
    out[i] = float(acc);
  }
  return out;
}

bool speak(const ScriptLine& line, const std::string& outDir) {
  cst_voice* voice = voiceFor(line.voice);
  if (!voice) {
    std::fprintf(stderr, "voicegen: the %s voice is not available\n", line.voice.c_str());
    return false;
  }
  std::vector<float> clip;
  int rate = 16000;
  bool first = true;
  for (const auto& sentence : sentences(speechText(line.words))) {
    cst_wave* wave = flite_text_to_wave(sentence.c_str(), voice);
    if (!wave || wave->num_samples <= 0) {
      std::fprintf(stderr, "voicegen: %s: nothing synthesised for \"%s\"\n", line.name.c_str(),
                   sentence.c_str());
      if (wave) delete_wave(wave);
      return false;
    }
    rate = wave->sample_rate;
    std::vector<float> part(std::size_t(wave->num_samples));
    for (std::size_t i = 0; i < part.size(); ++i)
      part[i] = float(wave->samples[i * std::size_t(wave->num_channels)]) / 32768.0f;
    delete_wave(wave);
    part = trimSilence(part, rate);
    if (part.empty()) continue;
    appendSilence(clip, rate, first ? kLeadSilenceSeconds : kSentenceGapSeconds);
    clip.insert(clip.end(), part.begin(), part.end());
    first = false;
  }
  if (clip.empty()) {
    std::fprintf(stderr, "voicegen: %s (line %d): the words gave no sound\n", line.name.c_str(),
                 line.lineNumber);
    return false;
  }
  appendSilence(clip, rate, kTailSilenceSeconds);
  highPass(clip, rate);
  clip = resample(clip, rate, kOutputRate);
  rate = kOutputRate;
  normalise(clip, rate);
  fadeEnds(clip, rate);
  return writeWav16(outDir + "/" + line.name + ".wav", clip, rate, 1);
}

int usage() {
  std::fprintf(stderr, "usage: voicegen --script FILE --out DIR [--only NAME]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scriptPath, outDir;
  std::set<std::string> only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    if (arg == "--script")
      scriptPath = argv[++i];
    else if (arg == "--out")
      outDir = argv[++i];
    else if (arg == "--only")
      only.insert(argv[++i]);
    else
      return usage();
  }
  if (scriptPath.empty() || outDir.empty()) return usage();

  std::vector<ScriptLine> lines;
  if (!readScript(scriptPath, lines)) return 1;
  for (const auto& name : only) {
    const bool known =
        std::any_of(lines.begin(), lines.end(), [&](const ScriptLine& l) { return l.name == name; });
    if (!known) {
      std::fprintf(stderr, "voicegen: %s has no clip named \"%s\"\n", scriptPath.c_str(), name.c_str());
      return 1;
    }
  }

  flite_init();
  for (const auto& line : lines) {
    if (!only.empty() && !only.count(line.name)) continue;
    if (!speak(line, outDir)) return 1;
  }
  return 0;
}
