// The clip catalogue against the narration script and the generated recordings.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "narration/Narrator.h"
#include "narration/NarrationCatalogue.h"
#include "narration/NarrationFixture.h"

namespace cr::test {
namespace {

namespace n = narration;

struct ScriptLine {
  std::string voice, words;
};

// The narration script: clip name -> voice and words.
std::map<std::string, ScriptLine> readScript() {
  // A missing file leaves the map empty; the tests assert that it is not, so a wrong path fails
  // there and not as a list of missing clips.
  std::map<std::string, ScriptLine> script;
  std::ifstream f(std::string(CHAKRA_SOURCE_DIR) + "/assets/narration/script.tsv");
  std::string line;
  while (std::getline(f, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream ss(line);
    std::string name, voice, words;
    std::getline(ss, name, '\t');
    std::getline(ss, voice, '\t');
    // Read without a tab delimiter, so the words run to the end of the line, further tabs
    // included. They are later compared exactly, so a stray trailing space counts as a difference.
    std::getline(ss, words);
    script[name] = {voice, words};
  }
  return script;
}

// Checks from the catalogue to the script: a name that stands only in the script goes unreported.
TEST(NarrationScript, RecordsEveryVoiceClipInItsVoice) {
  const auto script = readScript();
  ASSERT_FALSE(script.empty()) << "assets/narration/script.tsv not found";
  for (const auto& clip : n::allClips()) {
    if (clip.voice == n::ClipVoice::None) continue;  // synthesised, not spoken
    auto it = script.find(clip.name);
    ASSERT_NE(it, script.end()) << clip.name << " has no words in the script";
    // A clip shared by both voices needs words, but its voice column is not compared.
    if (clip.voice == n::ClipVoice::Both) continue;
    EXPECT_EQ(it->second.voice, clip.voice == n::ClipVoice::Female ? "female" : "male") << clip.name;
  }
}

TEST(NarrationScript, RecordingsSayExactlyTheCaptionShownWithThem) {
  const auto script = readScript();
  ASSERT_FALSE(script.empty());
  // An ASSERT inside the lambda returns from the lambda alone, so one missing clip is reported and
  // the remaining ones are still compared.
  auto expectWords = [&](const std::string& clip, std::string_view caption) {
    auto it = script.find(clip);
    ASSERT_NE(it, script.end()) << clip;
    EXPECT_EQ(it->second.words, caption) << clip;
  };
  // The centre table holds the female clip names and derives the male ones; the question and
  // follow tables below do the reverse. Swapping the helpers would look up names in the wrong
  // direction.
  for (size_t i = 0; i < n::kCenterClips.size(); ++i) {
    expectWords(std::string(n::kCenterClips[i]), n::kCenterLines[i].female);
    expectWords(n::maleOfFemaleName(n::kCenterClips[i]), n::kCenterLines[i].male);
  }
  for (size_t i = 0; i < n::kQuestionClips.size(); ++i) {
    expectWords(n::femaleOfMaleName(n::kQuestionClips[i]), n::kQuestionLines[i].female);
    expectWords(std::string(n::kQuestionClips[i]), n::kQuestionLines[i].male);
  }
  for (size_t i = 0; i < n::kFollowClips.size(); ++i) {
    expectWords(n::femaleOfMaleName(n::kFollowClips[i]), n::kFollowLines[i].female);
    expectWords(std::string(n::kFollowClips[i]), n::kFollowLines[i].male);
  }
  expectWords("toRelaxSwayF", n::kSwayLine);
  expectWords("toRelaxSway", n::kSwayLine);
  for (const auto& place : n::kBodyPlaces) {
    expectWords(std::string(place.clip), place.line);
    expectWords(n::maleOfFemaleName(place.clip), place.line);
  }
  for (size_t i = 0; i < n::kTopIdeaLines.size(); ++i)
    expectWords(n::topIdeaClip(static_cast<int>(i)), n::kTopIdeaLines[i]);
  for (size_t i = 0; i < n::kBottomIdeaLines.size(); ++i)
    expectWords(n::bottomIdeaClip(static_cast<int>(i)), n::kBottomIdeaLines[i]);
  // The clip table runs backwards: exercise 10 reads entry 0 and exercise -1 reads entry 11, so it
  // needs twelve entries. Exercises without a caption are skipped.
  for (int exNum = -1; exNum <= 10; ++exNum) {
    const std::string_view line = n::exerciseLine(exNum);
    if (!line.empty()) expectWords(std::string(n::kExerciseClips[10 - exNum]), line);
  }
}

TEST(NarrationClips, EveryCatalogueClipHasAGeneratedFileThatLoads) {
  namespace fs = std::filesystem;
  const fs::path audio = fs::path(CHAKRA_ASSETS_DIR) / "audio";
  // Without the generated audio folder the test is skipped, but once the folder exists a single
  // missing file fails it.
  if (!fs::is_directory(audio)) GTEST_SKIP() << "no generated assets in " << CHAKRA_ASSETS_DIR;
  for (const auto& entry : n::allClips()) {
    const fs::path file = audio / (entry.name + ".flac");
    ASSERT_TRUE(fs::exists(file)) << file;
    // Despite its name, loadWav is given FLAC files here.
    AudioClip clip = Resources::loadWav(file.string(), entry.name);
    ASSERT_TRUE(clip) << file;
    EXPECT_GT(clip->length(), 0.2f) << file;
  }

  // And the narration's start-up finds every one of them by name.
  TestApp t;
  const Narrator& e = t->narrator;
  for (const auto* list :
       {&e.questions_, &e.center_, &e.follow_, &e.move_, &e.questionsF_, &e.centerF_, &e.followF_,
        &e.moveF_, &e.envSound_, &e.chakras_, &e.chakrasM_, &e.topIdeas_, &e.topIdeasM_,
        &e.bottomIdeas_, &e.bottomIdeasM_, &e.pose_, &e.poseM_, &e.routineInstr_, &e.routineInstrM_})
    for (const AudioClip& c : *list) EXPECT_TRUE(c);
  EXPECT_TRUE(e.bell_ && e.instr_ && e.introAct_ && e.introActM_);
  // The narrator finds clips by position, so order matters as much as presence: sayCenter(4)
  // speaks entry 3, the centre's number less one.
  EXPECT_EQ(e.centerF_[3]->name, "centerHeart");
  EXPECT_EQ(e.questionsF_[0]->name, "awareUpOrDownF");
  EXPECT_EQ(e.routineInstr_[11]->name, "exIntro");
  EXPECT_EQ(e.envSound_[6]->name, "jg07");
}

}  // namespace
}  // namespace cr::test
