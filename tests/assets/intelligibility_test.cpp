// How well each narrator is understood: every generated clip of a voice is recognised by an
// independent speech recogniser (pocketsphinx with its US English model) and its words compared
// with the caption, by the one method of support/Recogniser.h. Skipped, saying why, where the
// recogniser is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "support/Recogniser.h"
#include "support/SoundMeasure.h"

namespace {

namespace fs = std::filesystem;
using namespace cr::test;

constexpr double kMaxWordErrorRate = 0.25;
constexpr size_t kMinClips = 20;

TEST(Intelligibility, EachNarratorIsUnderstoodByAnIndependentRecogniser) {
  if (const std::string why = recogniserMissing(); !why.empty())
    GTEST_SKIP() << why << ": the narrators' intelligibility is not measured";

  const auto script = narrationScript(CHAKRA_NARRATION_SCRIPT);
  const fs::path work = fs::temp_directory_path() / ("chakra-intelligibility-" + std::to_string(::getpid()));
  for (const char* voice : {"female", "male"}) {
    SCOPED_TRACE(voice);
    std::map<std::string, Sound> clips;
    std::map<std::string, std::string> captions;
    for (const auto& l : script)
      if (l.narrator == voice) {
        clips[l.name] = readSound(std::string(CHAKRA_ASSETS_DIR) + "/audio/" + l.name + ".flac");
        captions[l.name] = l.words;
      }
    ASSERT_GE(clips.size(), kMinClips);
    const auto heard = recognise(clips, (work / voice).string());
    ASSERT_EQ(heard.size(), clips.size()) << "the recogniser heard every clip";
    size_t errors = 0, total = 0;
    for (const auto& [name, text] : captions) {
      const auto said = captionWords(text);
      errors += wordErrors(said, captionWords(heard.at(name)));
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
