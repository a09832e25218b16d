// The remembered settings' file: it round-trips, keeping what the user wrote; a missing file gives
// the defaults, a line that cannot be read is passed over with one reason; only a readable regular
// file of settings is saved over (through its link, with its mode), and a folder that cannot be
// written is reported.
#include "app/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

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

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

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

TEST_F(PreferencesFile, ALineThatCannotBeReadIsPassedOverAndEveryOtherSettingKept) {
  std::string problem;
  EXPECT_EQ(readPreferences((dir / "none.ini").string(), problem), Preferences{});
  EXPECT_EQ(problem, "");

  const std::string good = formatPreferences(changedFromDefaults());
  const struct {
    const char* what;
    std::string line;
  } kDamaged[] = {
      {"a line without a value", "figures\n"},           {"a word it does not know", "caption-size = huge\n"},
      {"a volume out of range", "voice-volume = 101\n"}, {"a number with more", "bell-volume = 50%\n"},
      {"a window too small", "window = 10x10\n"},        {"no value at all", "mute =\n"},
  };
  for (const auto& k : kDamaged) {
    SCOPED_TRACE(k.what);
    // The bad line first, so nothing after it is lost.
    const std::string text = "[chakra-room]\n" + k.line + good;
    const LoadedPreferences r = loadPreferences(write("damaged.ini", text));
    EXPECT_EQ(r.values, changedFromDefaults());
    EXPECT_NE(r.problem.find("line 2"), std::string::npos) << r.problem;
    EXPECT_EQ(r.problem.find('\n'), std::string::npos);  // one log line
    EXPECT_NE(r.note, "");                               // and a few words on screen
    EXPECT_TRUE(r.saveable);
  }

  // What a person writes in a settings file by hand is read as meant, quietly.
  const struct {
    const char* what;
    std::string text;
  } kAccepted[] = {
      {"a byte-order mark", "\xEF\xBB\xBF" + good},
      {"a comment after the value", good + "voice-volume = 80 # quieter\n"},
      {"another program's section", good + "[other-section]\nvoice-volume = 3\nfigures = many\n"},
      {"a name a newer version may write", good + "glow = soft\n"},
      {"Windows line ends", "figures = both\r\nactivity = tai-chi\r\n" + good},
  };
  for (const auto& k : kAccepted) {
    SCOPED_TRACE(k.what);
    const LoadedPreferences r = loadPreferences(write("accepted.ini", k.text));
    EXPECT_EQ(r.values, changedFromDefaults());
    EXPECT_EQ(r.problem, "");
    EXPECT_TRUE(r.saveable);
  }
}

TEST_F(PreferencesFile, ASaveKeepsCommentsUnknownNamesAndOtherSectionsAsTheyStand) {
  const std::string mine =
      "\xEF\xBB\xBF# my settings, kept in my dotfiles\n"
      "[chakra-room]\n"
      "figures = woman   ; she leads\n"
      "voice-volume=40 # quieter\n"
      "glow = soft\n"
      "mute = maybe\n"
      "\n"
      "[other-section]\n"
      "figures = many\n"
      "key = value";  // no newline at the end
  const std::string path = write("settings.ini", mine);
  Preferences p = loadPreferences(path).values;
  EXPECT_EQ(p.figures, 1);
  EXPECT_EQ(p.voiceVolume, 40);
  p.voiceVolume = 70;
  p.bellVolume = 20;
  std::string error;
  ASSERT_TRUE(writePreferences(path, p, error)) << error;
  const std::string saved = slurp(path);
  // Each line as it was but the values that changed; the settings not in the file yet at the end
  // of the program's section; the other section untouched.
  EXPECT_EQ(saved.substr(0, saved.find("mute")),
            "\xEF\xBB\xBF# my settings, kept in my dotfiles\n"
            "[chakra-room]\n"
            "figures = woman   ; she leads\n"
            "voice-volume=70 # quieter\n"
            "glow = soft\n");
  EXPECT_NE(saved.find("mute = off\nactivity = "), std::string::npos) << saved;
  EXPECT_NE(saved.find("bell-volume = 20\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("fullscreen = off\n\n[other-section]\nfigures = many\nkey = value"), std::string::npos)
      << saved;
  EXPECT_EQ(saved.substr(saved.size() - 11), "key = value");
  std::string problem;
  EXPECT_EQ(readPreferences(path, problem), p);
  EXPECT_EQ(problem, "");
  // Saved again unchanged, the text stays the same to the byte.
  ASSERT_TRUE(writePreferences(path, p, error)) << error;
  EXPECT_EQ(slurp(path), saved);

  // A file with only another program's section gets the program's own after it.
  const std::string other = write("other.ini", "# shared\n[other]\nx = 1\n");
  EXPECT_FALSE(loadPreferences(other).saveable);  // holds nothing of ours: left alone
  const std::string ours = write("ours.ini", "[other]\nx = 1\n[chakra-room]\n");
  ASSERT_TRUE(writePreferences(ours, changedFromDefaults(), error)) << error;
  EXPECT_EQ(readPreferences(ours, problem), changedFromDefaults());
  EXPECT_EQ(slurp(ours).rfind("[other]\nx = 1\n[chakra-room]\nfigures = ", 0), 0u);
}

TEST_F(PreferencesFile, OnlyAReadableRegularFileOfSettingsIsSavedOverThroughItsLinkAndWithItsMode) {
  std::string error;
  // A link (a dotfiles repository's) stays a link, and its target is what changes.
  fs::create_directories(dir / "dotfiles");
  const std::string target = write("dotfiles/settings.ini", "# mine\nfigures = woman\n");
  fs::create_symlink("dotfiles/settings.ini", dir / "settings.ini");
  ASSERT_TRUE(writePreferences((dir / "settings.ini").string(), changedFromDefaults(), error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "settings.ini"));
  std::string problem;
  EXPECT_EQ(readPreferences(target, problem), changedFromDefaults());
  EXPECT_EQ(slurp(target).rfind("# mine\nfigures = both\n", 0), 0u);
  // A link to a file not there yet makes it.
  fs::create_symlink("dotfiles/new.ini", dir / "new.ini");
  ASSERT_TRUE(writePreferences((dir / "new.ini").string(), Preferences{}, error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "new.ini"));
  EXPECT_TRUE(fs::is_regular_file(dir / "dotfiles" / "new.ini"));

  // The file keeps its mode; a new one is the user's alone.
  const struct {
    const char* name;
    fs::perms mode;
  } kModes[] = {
      {"private.ini", fs::perms(0600)}, {"shared.ini", fs::perms(0640)}, {"open.ini", fs::perms(0664)}};
  for (const auto& k : kModes) {
    const std::string path = write(k.name, "figures = woman\n");
    fs::permissions(path, k.mode);
    ASSERT_TRUE(writePreferences(path, changedFromDefaults(), error)) << error;
    EXPECT_EQ(fs::status(path).permissions(), k.mode) << k.name;
  }
  ASSERT_TRUE(writePreferences((dir / "fresh.ini").string(), Preferences{}, error)) << error;
  EXPECT_EQ(fs::status(dir / "fresh.ini").permissions() & fs::perms(0077), fs::perms::none);

  // What is not a settings file is refused with one line and left as it is; a FIFO is never
  // waited on.
  ASSERT_EQ(::mkfifo((dir / "fifo.ini").c_str(), 0600), 0);
  fs::create_directories(dir / "folder.ini");
  const std::string notes = "Buy lentils.\nCall about the bike.\n";
  write("notes.txt", notes);
  write("binary.ini", std::string("figures = man\n\0\x01", 16));
  write("long.ini", std::string(100 * 1024, '#'));
  std::vector<std::string> refused = {"fifo.ini", "folder.ini", "notes.txt", "binary.ini", "long.ini"};
  // A device of its own (as /dev/null is), where the test may make one.
  if (::mknod((dir / "device.ini").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
    refused.push_back("device.ini");
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    const std::string path = (dir / name).string();
    const auto before = fs::symlink_status(path).type();
    const LoadedPreferences r = loadPreferences(path);
    EXPECT_FALSE(r.saveable);
    EXPECT_EQ(r.values, Preferences{});
    EXPECT_NE(r.problem, "");
    EXPECT_EQ(r.problem.find('\n'), std::string::npos);
    error.clear();
    EXPECT_FALSE(writePreferences(path, changedFromDefaults(), error));
    EXPECT_NE(error, "");
    EXPECT_EQ(fs::symlink_status(path).type(), before);
  }
  EXPECT_EQ(slurp((dir / "notes.txt").string()), notes);
}

TEST_F(PreferencesFile, AFileTheProgramCannotReadIsNeitherReadNorSavedOver) {
  const std::string path = write("locked.ini", "figures = woman\n");
  fs::permissions(path, fs::perms::none);
  fs::permissions(dir, fs::perms(0755));
  // As root every file can be read: the check then runs as a user who cannot.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    std::string error;
    const bool refused = !loadPreferences(path).saveable && !writePreferences(path, Preferences{}, error);
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  fs::permissions(path, fs::perms(0600));
  EXPECT_EQ(slurp(path), "figures = woman\n");
}

TEST_F(PreferencesFile, WhatAnInterruptedSaveLeftIsClearedAtTheNextStart) {
  const std::string path = write("settings.ini", "figures = woman\n");
  const std::string stale = write(".settings.ini.saving-Ab12Cd", "figures = m");
  const std::string fresh = write(".settings.ini.saving-Xy34Zw", "figures = m");  // another run's, saving now
  const std::string mine = write("settings.ini.backup", "figures = both\n");      // the user's own
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
  loadPreferences(path);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_TRUE(fs::exists(mine));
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
