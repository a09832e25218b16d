// How well each narrator is understood: every generated clip of a voice is recognised by an
// independent speech recogniser (pocketsphinx with its US English model) and its words compared
// with the caption. Skipped, saying why, where the recogniser is not installed.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Resample.h"
#include "WavFile.h"
#include "support/SoundMeasure.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kModel = "/usr/share/pocketsphinx/model/en-us";
constexpr double kMaxWordErrorRate = 0.30;
constexpr size_t kMinClips = 20;
constexpr int kModelRate = 16000;

std::string onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string d; std::getline(dirs, d, ':');) {
    const fs::path p = fs::path(d) / program;
    if (!d.empty() && ::access(p.c_str(), X_OK) == 0) return p.string();
  }
  return {};
}

std::vector<std::string> words(const std::string& text) {
  std::string s;
  for (char c : text)
    s += std::isalpha(static_cast<unsigned char>(c)) || c == '\'' ? char(std::tolower(c)) : ' ';
  std::stringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

size_t editDistance(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<size_t> d(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) d[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = d[0];
    d[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t up = d[j];
      d[j] = std::min({d[j] + 1, d[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return d[b.size()];
}

// The recogniser's words for every clip in `names`, by clip name.
std::map<std::string, std::string> recognise(const std::string& batch, const std::vector<std::string>& names,
                                             const fs::path& work) {
  const std::string ctl = (work / "clips.ctl").string(), hyp = (work / "clips.hyp").string();
  {
    // The recogniser's model hears 16 kHz sound.
    std::ofstream c(ctl);
    for (const auto& n : names) {
      const cr::test::Sound s = cr::test::readSound(std::string(CHAKRA_ASSETS_DIR) + "/audio/" + n + ".flac");
      if (s.samples.empty()) continue;
      cr::tools::writeWav16((work / (n + ".wav")).string(),
                            cr::tools::resample(s.samples, s.rate, kModelRate), kModelRate, 1);
      c << n << "\n";
    }
  }
  const std::string model = kModel;
  std::vector<std::string> args = {batch,
                                   "-ctl",
                                   ctl,
                                   "-cepdir",
                                   work.string(),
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
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  std::map<std::string, std::string> out;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return out;
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream h(hyp);
  for (std::string l; std::getline(h, l);) {
    const auto open = l.rfind('(');
    if (open == std::string::npos) continue;
    const std::string name = l.substr(open + 1, l.find(' ', open) - open - 1);
    out[name] = l.substr(0, open);
  }
  return out;
}

TEST(Intelligibility, EachNarratorIsUnderstoodByAnIndependentRecogniser) {
  const std::string batch = onPath("pocketsphinx_batch");
  if (batch.empty() || !fs::exists(fs::path(kModel) / "en-us.lm.bin"))
    GTEST_SKIP() << "the speech recogniser is not installed (packages pocketsphinx and pocketsphinx-en-us): "
                    "the narrators' intelligibility is not measured";

  // The script: NAME <TAB> female|male <TAB> WORDS.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> byVoice;
  std::ifstream script(CHAKRA_NARRATION_SCRIPT);
  for (std::string l; std::getline(script, l);) {
    if (l.empty() || l[0] == '#') continue;
    const auto t1 = l.find('\t'), t2 = l.find('\t', t1 + 1);
    if (t2 == std::string::npos) continue;
    byVoice[l.substr(t1 + 1, t2 - t1 - 1)].emplace_back(l.substr(0, t1), l.substr(t2 + 1));
  }
  const fs::path work = fs::temp_directory_path() / ("chakra-intelligibility-" + std::to_string(::getpid()));
  fs::create_directories(work);
  for (const char* voice : {"female", "male"}) {
    SCOPED_TRACE(voice);
    const auto& clips = byVoice[voice];
    ASSERT_GE(clips.size(), kMinClips);
    std::vector<std::string> names;
    for (const auto& c : clips) names.push_back(c.first);
    const auto heard = recognise(batch, names, work);
    ASSERT_EQ(heard.size(), clips.size()) << "the recogniser heard every clip";
    size_t errors = 0, total = 0;
    for (const auto& [name, text] : clips) {
      const auto said = words(text);
      errors += editDistance(said, words(heard.at(name)));
      total += said.size();
    }
    const double rate = double(errors) / double(total);
    std::printf("%s narrator: word error rate %.3f over %zu clips (%zu of %zu words)\n", voice, rate,
                clips.size(), errors, total);
    EXPECT_LE(rate, kMaxWordErrorRate);
  }
  fs::remove_all(work);
}

}  // namespace
