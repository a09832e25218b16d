// The remembered settings' file: it round-trips, a missing file gives the defaults, a damaged or
// unreadable one the defaults and one reason, and a folder that cannot be written is reported.
#include "app/Preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace cr {
namespace {

namespace fs = std::filesystem;

class PreferencesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/chakra-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  fs::path dir;
};

Preferences changedFromDefaults() {
  Preferences p;
  p.figures = 2;
  p.activity = "tai-chi";
  p.extraGuidance = false;
  p.voiceVolume = 80;
  p.soundscapeVolume = 35;
  p.bellVolume = 0;
  p.mute = true;
  p.captionSize = CaptionSize::Large;
  p.alwaysShowControls = true;
  p.reducedMotion = true;
  p.keepJournal = false;
  p.showStreaks = true;
  p.windowWidth = 1600;
  p.windowHeight = 900;
  p.fullscreen = true;
  return p;
}

TEST_F(PreferencesFile, EverySettingComesBackAndNoTemporaryFileIsLeft) {
  const std::string path = (dir / "chakra-room" / "settings.ini").string();  // its folder is made
  std::string error, problem;
  for (const Preferences& p : {changedFromDefaults(), Preferences{}}) {  // the second replaces the first
    ASSERT_TRUE(writePreferences(path, p, error)) << error;
    EXPECT_EQ(readPreferences(path, problem), p);
    EXPECT_EQ(problem, "");
  }
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir / "chakra-room")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(PreferencesFile, AMissingFileGivesTheDefaultsQuietlyADamagedOneTheDefaultsAndOneReason) {
  std::string problem;
  EXPECT_EQ(readPreferences((dir / "none.ini").string(), problem), Preferences{});
  EXPECT_EQ(problem, "");

  const std::string good = formatPreferences(changedFromDefaults());
  const struct {
    const char* what;
    std::string text;
  } kDamaged[] = {
      {"a line without a value", good + "figures\n"},
      {"a word it does not know", good + "caption-size = huge\n"},
      {"a volume out of range", good + "voice-volume = 140\n"},
      {"a number with more", good + "bell-volume = 50%\n"},
      {"a window too small", good + "window = 10x10\n"},
      {"bytes that are not text", good + std::string("\0\x01\x02", 3)},
      {"far too long", std::string(100 * 1024, '#')},
  };
  for (const auto& k : kDamaged) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(readPreferences(write("damaged.ini", k.text), problem), Preferences{});
    EXPECT_NE(problem, "");
    EXPECT_EQ(problem.find('\n'), std::string::npos);  // one log line
  }
  // A folder where the file should be cannot be read as one.
  fs::create_directories(dir / "folder.ini");
  EXPECT_EQ(readPreferences((dir / "folder.ini").string(), problem), Preferences{});
  EXPECT_NE(problem, "");

  // A name a newer version may write is passed over; the rest is read.
  EXPECT_EQ(readPreferences(write("newer.ini", good + "glow = soft\n"), problem), changedFromDefaults());
  EXPECT_EQ(problem, "");
}

TEST_F(PreferencesFile, AFolderThatCannotBeWrittenIsReportedAndTheOldFileStays) {
  // Under a plain file no folder can be made, whoever runs the test (root included).
  write("plain", "x");
  std::string error;
  EXPECT_FALSE(writePreferences((dir / "plain" / "settings.ini").string(), Preferences{}, error));
  EXPECT_NE(error, "");

  // A target that is a folder cannot be replaced: the write fails and leaves no temporary behind.
  fs::create_directories(dir / "taken.ini");
  error.clear();
  EXPECT_FALSE(writePreferences((dir / "taken.ini").string(), changedFromDefaults(), error));
  EXPECT_NE(error, "");
  int entries = 0;
  for (const auto& e : fs::directory_iterator(dir))
    entries += e.path().filename().string().rfind("taken.ini.", 0) == 0;
  EXPECT_EQ(entries, 0);
}

}  // namespace
}  // namespace cr
