// voicegen: speaks the narration script with the distribution's voices.
//
//   voicegen --script FILE --out DIR [--festival PROGRAM] [--only NAME]...
//
// FILE holds lines NAME<TAB>VOICE<TAB>WORDS (VOICE "female" or "male"; '#' starts a comment line).
// Each selected line becomes DIR/NAME.flac: 16-bit mono at the program's sound rate, spoken calmly,
// with a pause between sentences. The male narrator is flite's "rms"; the female narrator is
// festival's HTS voice "slt" when --festival names the festival program, else flite's "slt" (the
// comparison behind the choice is in assets/README.md).
//
// Both narrators then go through the same chain, so that they sound like two people in one room:
// rumble removed, each narrator's own tone evened out (the male voice's rasp above 3 kHz softened),
// a gentle shared room reverb, loudness-normalised, and faded in and out so a clip starts and ends
// without a click. The words stay the caption; only what is handed to the synthesiser is adapted
// (a few respellings and dash pauses), so captions and recordings say the same thing.

#include "Resample.h"
#include "WavFile.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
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

using cr::tools::readWav16;
using cr::tools::resample;
using cr::tools::writeWav16;

// Slower than flite's natural pace: calm, unhurried speech that is still easy to follow.
constexpr float kDurationStretch = 1.2f;
constexpr double kSentenceGapSeconds = 0.55;
constexpr double kLeadSilenceSeconds = 0.12;
constexpr double kTailSilenceSeconds = 0.5;  // room for the reverb to die away
constexpr double kFadeInSeconds = 0.02;
constexpr double kFadeOutSeconds = 0.06;
constexpr double kTargetRms = 0.1;  // about -20 dBFS over the voiced part
// The rate the program plays every sound at: written at it, the clips play without conversion.
constexpr int kOutputRate = 22050;
// About -4 dBFS: a line's peak over the soundscape's still stays below -1 dBFS.
constexpr double kPeakCeiling = 0.63;

// Each narrator's own tone, evened out before the shared room: a shelf above 3 kHz (negative
// softens) and a low-pass (0: none) that takes away what is left of a synthesiser's buzz near the
// top of the band.
struct Tone {
  double shelfDb;
  double lowPassHz;
};
constexpr Tone kFemaleTone{3.5, 7500};
constexpr Tone kMaleTone{-4.5, 6000};

// The room both narrators speak in: small, soft, heard only as a gentle halo under the voice. Its
// tail is short (about a fifth of a second): a longer one fills the gaps between words, and the
// words blur.
constexpr double kRoomPreDelaySeconds = 0.012;
constexpr double kRoomFeedback = 0.3;  // longer tails as it nears 1
constexpr double kRoomDamping = 0.5;   // high frequencies die away faster
// The reverb's level against the voice's: about -34 dB. Any more and the words blur (a speech
// recogniser's error rate climbs quickly above it: at -27 dB, with a tail of about a second, by
// a fifth for the woman and a half for the man).
constexpr double kRoomWetToDry = 0.02;
constexpr double kDeEssHz = 3000;
constexpr double kDeEssThreshold = 0.05;  // of full scale, in the band above kDeEssHz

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

// flite's voices, each registered once.
cst_voice* fliteVoice(const std::string& name) {
  static cst_voice* female = nullptr;
  static cst_voice* male = nullptr;
  cst_voice*& v = name == "female" ? female : male;
  if (!v) {
    v = name == "female" ? register_cmu_us_slt(nullptr) : register_cmu_us_rms(nullptr);
    if (v) feat_set_float(v->features, "duration_stretch", kDurationStretch);
  }
  return v;
}

// A second-order filter from the audio EQ cookbook.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  void run(std::vector<float>& s) const {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (auto& v : s) {
      const double x = v, y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      v = float(y);
    }
  }
  static Biquad make(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
  }
  static Biquad highShelf(double hz, double db, int rate) {
    const double a = std::pow(10.0, db / 40), w = 2 * M_PI * hz / rate, cw = std::cos(w);
    const double alpha = std::sin(w) / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(a) * alpha;
    return make(a * ((a + 1) + (a - 1) * cw + sa), -2 * a * ((a - 1) + (a + 1) * cw),
                a * ((a + 1) + (a - 1) * cw - sa), (a + 1) - (a - 1) * cw + sa, 2 * ((a - 1) - (a + 1) * cw),
                (a + 1) - (a - 1) * cw - sa);
  }
  static Biquad highPass(double hz, int rate) {
    const double w = 2 * M_PI * hz / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * std::sqrt(0.5));
    return make((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
  }
  static Biquad lowPass(double hz, int rate) {
    const double w = 2 * M_PI * hz / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * std::sqrt(0.5));
    return make((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
  }
};

// Softens sibilants and rasp: above 3 kHz the voice is turned down while, and as far as, that band
// is louder than kDeEssThreshold (on a voice at its final loudness), by a 3 : 1 ratio. The rest of
// the voice, and the band in ordinary speech, pass untouched.
void deEss(std::vector<float>& s, int rate) {
  // A Linkwitz-Riley split: the two bands add back up to the voice with its level unchanged at every
  // frequency, so turning the upper one down never lifts anything.
  std::vector<float> low = s, high = s;
  const Biquad lp = Biquad::lowPass(kDeEssHz, rate), hp = Biquad::highPass(kDeEssHz, rate);
  for (int i = 0; i < 2; ++i) {
    lp.run(low);
    hp.run(high);
  }
  const double attack = std::exp(-1.0 / (0.002 * rate)), release = std::exp(-1.0 / (0.06 * rate));
  double env = 0, gain = 1;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double level = std::fabs(high[i]);
    env = level > env ? attack * env + (1 - attack) * level : release * env + (1 - release) * level;
    const double want = env > kDeEssThreshold ? std::pow(kDeEssThreshold / env, 2.0 / 3.0) : 1.0;
    gain = want < gain ? want : release * gain + (1 - release) * want;
    s[i] = float(low[i] + gain * high[i]);
  }
}

void shapeTone(std::vector<float>& s, const Tone& tone, int rate) {
  if (tone.shelfDb != 0) Biquad::highShelf(3000, tone.shelfDb, rate).run(s);
  if (tone.lowPassHz > 0) {
    const Biquad lp = Biquad::lowPass(tone.lowPassHz, rate);
    lp.run(s);  // twice: fourth order, so little is left an octave up
    lp.run(s);
  }
}

// A small room after the classic parallel-comb, series-allpass design (eight damped combs, four
// allpasses; delays chosen at 44.1 kHz and scaled). Only the reverb is computed here; it is added
// under the dry voice at kRoomWetToDry of its level.
std::vector<float> roomOf(const std::vector<float>& dry, int rate) {
  static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int kAllpasses[] = {556, 441, 341, 225};
  const double scale = double(rate) / 44100.0;
  const std::size_t preDelay = std::size_t(kRoomPreDelaySeconds * rate);
  std::vector<float> wet(dry.size(), 0.0f);
  for (int d : kCombs) {
    std::vector<float> line(std::max<std::size_t>(1, std::size_t(d * scale)), 0.0f);
    std::size_t at = 0;
    double low = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      const float in = i >= preDelay ? dry[i - preDelay] : 0.0f;
      const float out = line[at];
      low = out * (1 - kRoomDamping) + low * kRoomDamping;
      line[at] = float(in + low * kRoomFeedback);
      at = (at + 1) % line.size();
      wet[i] += out;
    }
  }
  for (int d : kAllpasses) {
    std::vector<float> line(std::max<std::size_t>(1, std::size_t(d * scale)), 0.0f);
    std::size_t at = 0;
    for (auto& v : wet) {
      const float buffered = line[at];
      line[at] = float(v + buffered * 0.5);
      v = buffered - v;
      at = (at + 1) % line.size();
    }
  }
  return wet;
}

void addRoom(std::vector<float>& s, int rate) {
  const std::vector<float> wet = roomOf(s, rate);
  double dryEnergy = 0, wetEnergy = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    dryEnergy += double(s[i]) * s[i];
    wetEnergy += double(wet[i]) * wet[i];
  }
  if (wetEnergy <= 0) return;
  const double gain = kRoomWetToDry * std::sqrt(dryEnergy / wetEnergy);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] += float(gain * wet[i]);
}

// One sound per sentence, at the synthesiser's rate.
struct Sentences {
  std::vector<std::vector<float>> parts;
  int rate = 0;
};

bool speakWithFlite(const ScriptLine& line, const std::vector<std::string>& text, Sentences& out) {
  cst_voice* voice = fliteVoice(line.voice);
  if (!voice) {
    std::fprintf(stderr, "voicegen: flite's %s voice is not available\n", line.voice.c_str());
    return false;
  }
  for (const auto& sentence : text) {
    cst_wave* wave = flite_text_to_wave(sentence.c_str(), voice);
    if (!wave || wave->num_samples <= 0) {
      std::fprintf(stderr, "voicegen: %s: nothing synthesised for \"%s\"\n", line.name.c_str(),
                   sentence.c_str());
      if (wave) delete_wave(wave);
      return false;
    }
    out.rate = wave->sample_rate;
    std::vector<float> part(std::size_t(wave->num_samples));
    for (std::size_t i = 0; i < part.size(); ++i)
      part[i] = float(wave->samples[i * std::size_t(wave->num_channels)]) / 32768.0f;
    delete_wave(wave);
    out.parts.push_back(std::move(part));
  }
  return true;
}

// A string as a Scheme string literal.
std::string schemeString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// festival reads a small program of ours (the voice, its pace, one utterance per sentence saved as
// a WAV file) from a temporary folder of this clip's own; it runs with an argument list, never
// through a shell.
bool speakWithFestival(const std::string& festival, const ScriptLine& line,
                       const std::vector<std::string>& text, Sentences& out) {
  namespace fs = std::filesystem;
  const fs::path work =
      fs::temp_directory_path() / ("chakra-voicegen-" + std::to_string(getpid()) + "-" + line.name);
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::create_directories(work, ec);
  const fs::path program = work / "speak.scm";
  {
    std::ofstream scm(program);
    // At its natural pace: slowed down, this voice is understood noticeably less well; the calm
    // comes from the pauses between sentences.
    scm << "(voice_cmu_us_slt_arctic_hts)\n";
    for (std::size_t i = 0; i < text.size(); ++i)
      scm << "(utt.save.wave (utt.synth (Utterance Text " << schemeString(text[i]) << ")) "
          << schemeString((work / (std::to_string(i) + ".wav")).string()) << " 'riff)\n";
    if (!scm) {
      std::fprintf(stderr, "voicegen: cannot write %s\n", program.c_str());
      return false;
    }
  }
  std::string programPath = program.string();
  std::vector<char*> argv = {const_cast<char*>(festival.c_str()), const_cast<char*>("-b"), programPath.data(),
                             nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, festival.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "voicegen: cannot run %s\n", festival.c_str());
    return false;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  for (std::size_t i = 0; ok && i < text.size(); ++i) {
    std::vector<float> part;
    ok = readWav16((work / (std::to_string(i) + ".wav")).string(), part, out.rate) && !part.empty();
    out.parts.push_back(std::move(part));
  }
  if (!ok) std::fprintf(stderr, "voicegen: %s: festival gave no speech\n", line.name.c_str());
  fs::remove_all(work, ec);
  return ok;
}

bool speak(const ScriptLine& line, const std::string& outDir, const std::string& festival) {
  const std::vector<std::string> text = sentences(speechText(line.words));
  const bool female = line.voice == "female";
  Sentences said;
  const bool ok = female && !festival.empty() ? speakWithFestival(festival, line, text, said)
                                              : speakWithFlite(line, text, said);
  if (!ok) return false;
  int rate = said.rate;
  std::vector<float> clip;
  for (auto& part : said.parts) {
    part = trimSilence(part, rate);
    if (part.empty()) continue;
    appendSilence(clip, rate, clip.empty() ? kLeadSilenceSeconds : kSentenceGapSeconds);
    clip.insert(clip.end(), part.begin(), part.end());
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
  shapeTone(clip, female ? kFemaleTone : kMaleTone, rate);
  normalise(clip, rate);  // the de-esser's threshold is set for the final loudness
  deEss(clip, rate);
  addRoom(clip, rate);
  normalise(clip, rate);
  fadeEnds(clip, rate);
  return writeWav16(outDir + "/" + line.name + ".flac", clip, rate, 1);
}

int usage() {
  std::fprintf(stderr, "usage: voicegen --script FILE --out DIR [--festival PROGRAM] [--only NAME]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scriptPath, outDir, festival;
  std::set<std::string> only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    if (arg == "--script")
      scriptPath = argv[++i];
    else if (arg == "--out")
      outDir = argv[++i];
    else if (arg == "--festival")
      festival = argv[++i];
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
    if (!speak(line, outDir, festival)) return 1;
  }
  return 0;
}
