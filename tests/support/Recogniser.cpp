/*
 * Turns sounds into 16 kHz WAV files, has up to four pocketsphinx_batch processes transcribe them
 * and gathers the text by sound name. Beside that it splits text into comparable words, counts the
 * word edits between two such lists and reads the tab-separated narration script. The work folder
 * is the only link to the child processes: WAV files and name lists go in, hypothesis files come
 * out. What recognise() returns is still raw text, so it has to be split into words before
 * wordErrors() can take it.
 */
#include "support/Recogniser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Resample.h"

extern char** environ;

namespace cr::test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kModel = "/usr/share/pocketsphinx/model/en-us";
constexpr int kModelRate = 16000;

// Gives the first executable match in PATH order, or an empty string. Empty PATH entries are
// skipped, not read as the current folder.
std::string onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string d; std::getline(dirs, d, ':');) {
    const fs::path p = fs::path(d) / program;
    if (!d.empty() && ::access(p.c_str(), X_OK) == 0) return p.string();
  }
  return {};
}

// 16-bit mono PCM with the plain 44-byte header the recogniser skips.
void writePcm(const std::string& path, const std::vector<float>& s, int rate) {
  std::ofstream f(path, std::ios::binary);
  // Both helpers write the integer's bytes as they lie in memory, so the little-endian layout WAV
  // needs relies on a little-endian host.
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<std::uint32_t>(s.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 of header plus the data. 100
  // samples make 200 data bytes and a size of 236.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  // Clamping comes before scaling so that a loud sample cannot wrap round: 1.5 becomes 32767, not
  // an overflowed value.
  for (float x : s) u16(static_cast<std::uint16_t>(std::lrint(std::clamp(x, -1.0f, 1.0f) * 32767.0f)));
}

}  // namespace

std::string recogniserMissing() {
  if (onPath("pocketsphinx_batch").empty() || !fs::exists(fs::path(kModel) / "en-us.lm.bin"))
    return "the speech recogniser is not installed (packages pocketsphinx and pocketsphinx-en-us)";
  return {};
}

// Everything but letters and apostrophes turns into a space, so "Don't rush-now" gives don't,
// rush, now.
std::vector<std::string> captionWords(const std::string& text) {
  std::string s;
  for (char c : text)
    s += std::isalpha(static_cast<unsigned char>(c)) || c == '\'' ? char(std::tolower(c)) : ' ';
  std::stringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Edit distance kept in a single row: after round i, d[j] is the cost of turning the first i words
// of a into the first j of b. For {breathe, in} against {breathe, out, now} the row goes 0 1 2 3,
// then 1 0 1 2, then 2 1 1 2, so the result is 2: one word replaced, one added.
size_t wordErrors(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<size_t> d(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) d[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = d[0];
    d[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // Keeps the previous row's value before it is overwritten; the next column needs it as its
      // diagonal.
      const size_t up = d[j];
      d[j] = std::min({d[j] + 1, d[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return d[b.size()];
}

std::map<std::string, std::string> recognise(const std::map<std::string, Sound>& sounds, const std::string& work) {
  const fs::path dir(work);
  fs::create_directories(dir);
  // Up to four recognisers at once, each on its share of the sounds.
  constexpr size_t kRuns = 4;
  std::vector<std::string> names;
  // Sounds without samples or rate are left out of the lists given to the recognisers.
  for (const auto& [name, s] : sounds)
    if (!s.samples.empty() && s.rate > 0) {
      writePcm((dir / (name + ".wav")).string(), cr::tools::resample(s.samples, s.rate, kModelRate), kModelRate);
      names.push_back(name);
    }
  const size_t runs = std::max<size_t>(1, std::min(kRuns, names.size()));
  std::vector<pid_t> pids;
  for (size_t r = 0; r < runs; ++r) {
    const std::string ctl = (dir / ("clips" + std::to_string(r) + ".ctl")).string();
    const std::string hyp = (dir / ("clips" + std::to_string(r) + ".hyp")).string();
    {
      std::ofstream c(ctl);
      // Deals the names out in turn: with 6 names and 4 runs, run 0 takes 0 and 4, run 1 takes 1
      // and 5. The enclosing block closes the file, so the list is complete before the child
      // starts.
      for (size_t i = r; i < names.size(); i += runs) c << names[i] << "\n";
    }
    const std::string model = kModel;
    // The list holds bare names; -cepdir and -cepext supply the folder and ".wav". The 44 must
    // match the header length writePcm() writes.
    std::vector<std::string> args = {onPath("pocketsphinx_batch"),
                                     "-ctl",
                                     ctl,
                                     "-cepdir",
                                     dir.string(),
                                     "-cepext",
                                     ".wav",
                                     "-adcin",
                                     "yes",
                                     "-adchdr",
                                     "44",
                                     "-hmm",
                                     model + "/en-us",
                                     "-lm",
                                     model + "/en-us.lm.bin",
                                     "-dict",
                                     model + "/cmudict-en-us.dict",
                                     "-hyp",
                                     hyp,
                                     "-logfn",
                                     "/dev/null"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn is
    // done.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) pids.push_back(pid);
    posix_spawn_file_actions_destroy(&quiet);
  }
  // Waiting starts only after all the spawns, so the runs overlap, and it ends before the
  // hypothesis files are read.
  for (pid_t pid : pids) {
    int status = 0;
    waitpid(pid, &status, 0);
  }
  std::map<std::string, std::string> out;
  for (size_t r = 0; r < runs; ++r) {
    std::ifstream h(dir / ("clips" + std::to_string(r) + ".hyp"));
    for (std::string l; std::getline(h, l);) {
      // The last bracket opens the name and score: "breathe in (clip1 -2345)" yields clip1 with
      // "breathe in ", trailing space included.
      const auto open = l.rfind('(');
      if (open == std::string::npos) continue;
      const std::string name = l.substr(open + 1, l.find(' ', open) - open - 1);
      out[name] = l.substr(0, open);
    }
  }
  return out;
}

std::vector<ScriptLine> narrationScript(const std::string& path) {
  std::vector<ScriptLine> lines;
  std::ifstream script(path);
  for (std::string l; std::getline(script, l);) {
    if (l.empty() || l[0] == '#') continue;
    // With no tab at all, t1 + 1 wraps to 0 and the second search fails too, so the one check on
    // t2 covers both cases. Further tabs stay in the caption.
    const auto t1 = l.find('\t'), t2 = l.find('\t', t1 + 1);
    if (t2 == std::string::npos) continue;
    lines.push_back({l.substr(0, t1), l.substr(t1 + 1, t2 - t1 - 1), l.substr(t2 + 1)});
  }
  return lines;
}

}  // namespace cr::test
