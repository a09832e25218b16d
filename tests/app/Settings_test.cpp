// The command line and the script format: good input is taken, bad input gives one clear error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "app/Options.h"
#include "app/Script.h"
#include "app/Settings.h"
#include "scene/BuildScene.h"
#include "support/Run.h"

namespace cr {
namespace {

// All the options go in one call, so the test also shows that they can stand together. Those that
// would clash or that need no company are parsed on their own further down.
TEST(Settings, ReadsEveryOption) {
  ParseResult r = parseSettings({"--seconds",
                                 "61",
                                 "--frames",
                                 "100",
                                 "--fps",
                                 "30",
                                 "--seed",
                                 "7",
                                 "--script",
                                 "s.txt",
                                 "--trace",
                                 "-",
                                 "--log",
                                 "l.txt",
                                 "--assets",
                                 "a",
                                 "--platform",
                                 "android",
                                 "--hmd",
                                 "--help-site",
                                 "https://example.org/help/",
                                 "--window",
                                 "800x600",
                                 "--fullscreen",
                                 "--screenshot",
                                 "x.png",
                                 "--screenshot-at",
                                 "2.5",
                                 "--screenshot-live"});
  // Must stop the test on an error: the optional fields below are dereferenced without a check,
  // which is undefined when an option was not taken.
  ASSERT_EQ(r.error, "");
  const Settings& s = r.settings;
  EXPECT_TRUE(s.hmd && s.fullscreen);
  // Kept out of the long list because --headless together with --screenshot is refused.
  EXPECT_TRUE(parseSettings({"--headless"}).settings.headless);
  EXPECT_TRUE(parseSettings({"--version"}).settings.version);
  EXPECT_EQ(*s.seconds, 61);
  EXPECT_EQ(*s.frames, 100);
  EXPECT_EQ(s.fps, 30);
  EXPECT_EQ(*s.seed, 7u);
  EXPECT_EQ(s.platform, PlatformId::Android);
  EXPECT_EQ(s.helpSite, "https://example.org/help");  // the page name is added to the base
  EXPECT_EQ(s.windowWidth, 800);
  EXPECT_EQ(*s.screenshotAt, 2.5);
  EXPECT_TRUE(s.screenshotLive);
}

TEST(Settings, BadOptionsGiveOneClearError) {
  // Each row is a whole command line. The three screenshot options fail alone, though the same
  // three pass together in the test above. The last four rows are aimed at the message itself:
  // line breaks, an escape sequence and very long values that an error quoting its input could
  // carry to the terminal.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--seconds"},
      {"--seconds", "abc"},
      {"--seconds", "-1"},
      {"--seconds", "nan"},
      {"--frames", "0"},
      {"--fps", "-5"},
      {"--fps", "0"},
      {"--fps", "100000"},
      {"--fps", "60.5"},
      {"--seed", "-3"},
      {"--platform", "amiga"},
      {"--help-site", ""},
      {"--help-site", "ftp://example.org"},
      {"--help-site", "javascript:alert(1)"},
      {"--help-site", "https://"},
      {"--help-site", "https://exa mple.org"},
      {"--window", "big"},
      {"--window", "10x10"},
      {"--script", ""},
      {"--screenshot", "x.png"},
      {"--screenshot-at", "3"},
      {"--screenshot-live"},
      {"--headless", "--screenshot", "x.png", "--screenshot-at", "3"},  // a screenshot needs a window
      {"--help-site", "https://example.org/\nsecond line"},
      {"--window", "1x1\r\x1b[2J"},
      {std::string(100000, 'x')},
      {"--seconds", std::string(5000, '9')},
  };
  for (const auto& args : bad) {
    ParseResult r = parseSettings(args);
    // The label is cut to 40 characters because one row's first argument is 100000 characters
    // long.
    EXPECT_NE(r.error, "") << args[0].substr(0, 40);
    // One line, no terminal controls, and a long value cut short.
    for (char c : r.error) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << r.error;
    EXPECT_LT(r.error.size(), 200u) << r.error.substr(0, 200);
  }
}

TEST(Settings, TheCommandLineIsReadAsGnuProgramsReadIt) {
  // An abbreviation counts only while it fits a single option: "--sec" can be nothing but
  // --seconds, whereas "--se" in the bad rows also begins --seed and --settings.
  const struct {
    std::vector<std::string> args;
    double seconds;
  } kGood[] = {
      {{"--seconds=5"}, 5},
      {{"--seconds", "5"}, 5},
      {{"--sec=5"}, 5},               // an abbreviation that is one option only
      {{"--seconds", "5", "--"}, 5},  // "--" ends the options
      {{"--headless", "--seconds=2.5"}, 2.5},
  };
  for (const auto& k : kGood) {
    ParseResult r = parseSettings(k.args);
    EXPECT_EQ(r.error, "") << k.args[0];
    // An option that was not taken shows up as -1, which cannot be mistaken for a parsed value
    // since a negative --seconds is an error.
    EXPECT_EQ(r.settings.seconds.value_or(-1), k.seconds) << k.args[0];
  }
  EXPECT_TRUE(parseSettings({"-h"}).settings.help);
  // A lone "-" after the equals sign is a value, not the start of another option.
  EXPECT_EQ(parseSettings({"--script=s.txt", "--trace=-"}).settings.traceFile, "-");
  // A second parse starts afresh.
  EXPECT_EQ(parseSettings({"--frames=3"}).settings.frames.value_or(0), 3);
  const struct {
    std::vector<std::string> args;
    // Only a telling part of the message, so the wording around it may change without breaking the
    // test.
    const char* says;
  } kBad[] = {
      {{"--", "--seconds=5"}, "takes options only"},  // after "--" nothing is an option
      {{"stray"}, "takes options only"},
      {{"--headless=yes"}, "takes no value"},
      {{"--se=1"}, "could be any of"},
      {{"--seconds"}, "needs a value"},
      {{"-x"}, "unknown option '-x'"},
  };
  for (const auto& k : kBad) {
    const std::string error = parseSettings(k.args).error;
    EXPECT_NE(error.find(k.says), std::string::npos) << k.args[0] << ": " << error;
  }
}

TEST(Settings, TheHelpFitsEightyColumnsAndListsTheTestingOptionsApart) {
  const std::string help = usageText();
  std::istringstream lines(help);
  for (std::string l; std::getline(lines, l);) EXPECT_LE(l.size(), 80u) << l;
  EXPECT_NE(help.find("  -h, --help "), std::string::npos);
  // The heading's position divides the text: what is found before it belongs to the everyday
  // options, what is found after it to the testing ones.
  const size_t testing = help.find("Options for testing:");
  ASSERT_NE(testing, std::string::npos);
  for (const char* o : {"--platform", "--hmd", "--fps", "--frames", "--trace", "--script"})
    EXPECT_GT(help.find(std::string("      ") + o + " "), testing) << o;
  // The space after the name keeps a longer option with the same beginning from matching. A name
  // missing from the text gives npos, the largest size_t, and so fails here.
  for (const char* o : {"--seconds", "--settings", "--window"})
    EXPECT_LT(help.find(std::string("      ") + o + " "), testing) << o;
  EXPECT_NE(versionText().find("MIT"), std::string::npos);
}

TEST(Settings, EveryOptionInTheHelpIsOneTheParserTakes) {
  const std::string help = usageText();
  // One acceptable value for each placeholder the help uses. A new placeholder in kOptionHelp
  // needs a row here, because at() throws for a key it does not find and the test then fails.
  const std::map<std::string_view, std::string> kSample = {{"S", "1"},        {"N", "1"},
                                                           {"FILE", "f"},     {"DIR", "d"},
                                                           {"NAME", "linux"}, {"URL", "https://example.org"},
                                                           {"WxH", "800x600"}};
  for (const OptionHelp& o : kOptionHelp) {
    std::vector<std::string> args = {std::string(o.option)};
    if (!o.argument.empty()) args.push_back(kSample.at(o.argument));
    const std::string error = parseSettings(args).error;
    // Only "unknown option" counts as a failure. Other errors are let through, since an option can
    // be known and still be refused alone, as --screenshot is without --screenshot-at.
    EXPECT_EQ(error.find("unknown option"), std::string::npos) << o.option;
    // An option stands either at the start of its entry, after two spaces, or behind its short
    // form and a comma, as in "-h, --help".
    EXPECT_TRUE(help.find("  " + std::string(o.option) + " ") != std::string::npos ||
                help.find(", " + std::string(o.option) + " ") != std::string::npos)
        << o.option;
  }
  EXPECT_EQ(versionText().rfind("chakra-room ", 0), 0u);
}

// Over SSH, say: no X server, no Wayland compositor. SDL would fall back on its off-screen driver
// and the program would run unseen until killed; it says why in one line and names --headless.
TEST(Settings, AWindowRunWithNoDisplaySaysSoInOneLineAndExitsOne) {
  // The environment belongs to the whole test process, so these are put back afterwards for the
  // tests that follow.
  const char* kept[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"};
  std::map<std::string, std::string> was;
  // The value is copied into a string because the pointer from getenv may not survive the setenv
  // and unsetenv calls below. A variable that was not set gets no entry in the map.
  for (const char* name : kept)
    if (const char* v = std::getenv(name)) was[name] = v;
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  const std::filesystem::path runtime = std::filesystem::temp_directory_path() / "chakra-no-display";
  std::filesystem::create_directories(runtime);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);  // an empty one: Wayland finds no compositor there
  const test::RunResult r = test::runProgram({"--no-settings", "--seconds", "30"});
  for (const char* name : kept) {
    // A variable that was unset before is unset again; setting it to an empty string would not be
    // the same state.
    if (auto it = was.find(name); it != was.end())
      setenv(name, it->second.c_str(), 1);
    else
      unsetenv(name);
  }
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  // Exactly one newline means exactly one line on the error stream, with no library chatter beside
  // it.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  // When the message says there is no desktop runtime, any non-zero status will do; otherwise the
  // status must be exactly 1.
  if (r.err.find("no desktop runtime") == std::string::npos) {
    EXPECT_EQ(r.status, 1) << r.err;
  }
}

TEST(Settings, DefaultHelpSiteIsTheInstalledPagesAsAnEncodedFileAddress) {
  namespace fs = std::filesystem;
  // The space and the "#" are there to be encoded: a bare "#" in an address would begin a fragment
  // and cut the path short. The process number keeps runs side by side out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("chakra room #" + std::to_string(::getpid()));
  fs::create_directories(dir / "help");
  // The unnamed stream is closed at the end of this statement, so the page is on disk before
  // makeConfig looks for it.
  std::ofstream(dir / "help" / kHelpPageName) << "<html></html>\n";
  Settings s;
  EXPECT_EQ(makeConfig(s, dir.string()).helpSite, fileUrl(dir.string()) + "/help");
  EXPECT_NE(fileUrl(dir.string()).find("chakra%20room%20%23"), std::string::npos);
  // No page installed: no address at all, rather than one that opens nothing.
  fs::remove_all(dir / "help");
  EXPECT_EQ(makeConfig(s, dir.string()).helpSite, "");
  // An address given by the user is taken as it is, even though no page exists under the assets
  // folder passed here.
  s.helpSite = "https://example.org";
  EXPECT_EQ(makeConfig(s, "/x").helpSite, "https://example.org");
  fs::remove_all(dir);
}

TEST(Settings, WithoutItsAssetsAnInstalledProgramNamesItsOwnPrefixsFolder) {
  namespace fs = std::filesystem;
  const fs::path prefix = fs::temp_directory_path() / ("chakra-prefix-" + std::to_string(::getpid()));
  fs::create_directories(prefix / "bin");
  // The program file is never created; the folders are worked out from its path alone.
  const std::string exe = (prefix / "bin" / "chakra-room").string();
  const std::string mine = (prefix / "share/chakra-room/assets").string();
  const std::vector<std::string> folders = assetsFolders(exe);
  // The next lines index the first two entries. More may follow, and the test leaves them open.
  ASSERT_GE(folders.size(), 2u);
  EXPECT_EQ(folders[0], (prefix / "bin/assets").string());
  EXPECT_EQ(folders[1], mine);
  EXPECT_EQ(defaultAssetsDir(exe), mine);  // none there: the one its own assets belong in
  // A folder with no sound or picture holds none of the program's files; one file is enough.
  fs::create_directories(mine + "/audio");
  EXPECT_FALSE(holdsAssets(mine));
  std::ofstream(mine + "/audio/bowl1.wav") << "RIFF";
  EXPECT_TRUE(holdsAssets(mine));
  EXPECT_EQ(defaultAssetsDir(exe), mine);
  fs::remove_all(prefix);
}

TEST(Settings, UnreadableAssetsFolderIsAnError) {
  // An empty string means the folder is usable, anything else is the message to show.
  EXPECT_NE(checkAssetsDir("/nonexistent/assets"), "");
  EXPECT_NE(checkAssetsDir("/etc/hostname"), "");  // a file, not a folder
  EXPECT_EQ(checkAssetsDir("/tmp"), "");
}

TEST(Script, ParsesTimedLinesAndComments) {
  ScriptParse p = parseScript(
      "# a comment\n"
      "0.5 press btnC3   # trailing comment\n"
      "\n"
      "1 select DdownPosture 3\n"
      "2 toggle TogMusic off\n"
      "2 key Escape\n"
      "3 axis Vertical -1\n"
      "4 quit\n",
      "s.txt");
  // Eight lines of text give six commands: the comment and the blank line yield none. The two
  // commands at time 2 show that equal times are allowed.
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.lines.size(), 6u);
  EXPECT_EQ(p.lines[0].verb, "press");
  EXPECT_EQ(p.lines[0].target, "btnC3");
  EXPECT_EQ(p.lines[1].value, "3");
  EXPECT_EQ(p.lines[4].value, "-1");
  // Line numbers start at 1 and count comments and blank lines too, so the sixth command reports
  // 8, the line a user sees in an editor.
  EXPECT_EQ(p.lines[5].lineNo, 8);
}

TEST(Script, BadLinesNameTheLine) {
  struct Case {
    const char* text;
    const char* where;
  } cases[] = {
      {"x press a\n", "s.txt:1:"},         {"1 press a\n0.5 press b\n", "s.txt:2:"},
      {"1 jump a\n", "s.txt:1:"},          {"1 press\n", "s.txt:1:"},
      {"1 press a b\n", "s.txt:1:"},       {"1 select dd x\n", "s.txt:1:"},
      {"1 toggle t maybe\n", "s.txt:1:"},  {"1 key Spacebar\n", "s.txt:1:"},
      {"1 axis Vertical 2\n", "s.txt:1:"}, {"1 axis Sideways 1\n", "s.txt:1:"},
      {"-1 quit\n", "s.txt:1:"},           {"1\n", "s.txt:1:"},
      {"1 click 10\n", "s.txt:1:"},        {"1 click x 10\n", "s.txt:1:"},
      {"1 click 10 nan\n", "s.txt:1:"},    {"1 key tab\n", "s.txt:1:"},
  };
  for (const Case& c : cases) {
    ScriptParse p = parseScript(c.text, "s.txt");
    EXPECT_EQ(p.error.rfind(c.where, 0), 0u) << c.text << " -> " << p.error;
    // One bad line discards the good ones before it as well, so a faulty script is not half
    // played.
    EXPECT_TRUE(p.lines.empty());
  }
  EXPECT_NE(loadScript("/nonexistent/script.txt").error, "");
}

TEST(Script, FilesAreReadALineAtATimeAndPlayedAsTheirTimeComes) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("chakra-script-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string text;
  // Times run from 0 to 99.9 in tenths, and each command leaves one trace line, so counting trace
  // lines counts the commands played.
  for (int i = 0; i < 1000; ++i) text += std::to_string(i * 0.1) + " key Escape\n";
  std::ofstream(dir / "long.txt") << text << "# the end\n";
  EXPECT_EQ(checkScript((dir / "long.txt").string()), "");
  EXPECT_EQ(loadScript((dir / "long.txt").string()).lines.size(), 1000u);
  auto reader = std::make_unique<ScriptReader>();
  std::string error;
  ASSERT_TRUE(reader->open((dir / "long.txt").string(), error)) << error;
  // The player takes ownership of the reader and draws commands from it as time advances; reader
  // is null from here on.
  ScriptPlayer player(std::move(reader));
  Platform p;
  p.trace.setCapture(true);
  // 9.95 lies midway between two script times, so rounding in the decimals cannot shift the count.
  player.apply(p, 9.95);  // lines at 0, 0.1, ... 9.9: a hundred, past the first batch read
  EXPECT_EQ(p.trace.lines().size(), 100u);
  EXPECT_FALSE(player.done());
  // Far beyond the last command at 99.9, so the remaining 900 are played in this one call. The
  // comment that ends the file must not keep the player from being done.
  player.apply(p, 1000);
  EXPECT_EQ(p.trace.lines().size(), 1000u);
  EXPECT_TRUE(player.done());

  // What is no script file, and a line longer than a script line may be, are errors naming them.
  std::ofstream(dir / "wide.txt") << "1 press a\n2 press " << std::string(5000, 'b') << "\n";
  const std::string wide = checkScript((dir / "wide.txt").string());
  EXPECT_NE(wide.find("wide.txt:2:"), std::string::npos) << wide;
  // A folder and a device are refused for what they are; reading /dev/zero would never reach a
  // line end or an end of file.
  EXPECT_NE(checkScript(dir.string()).find("not a regular file"), std::string::npos);
  EXPECT_NE(checkScript("/dev/zero").find("not a regular file"), std::string::npos);
  EXPECT_NE(checkScript((dir / "missing.txt").string()), "");
  fs::remove_all(dir);
}

// One press is played per time step, and between steps the scene is changed so that a single
// obstacle stands in the way. Each obstacle is removed before the next is set up, so every refusal
// has one cause.
TEST(Script, PressReachesOnlyWhatAUserCouldPress) {
  Platform p;
  p.trace.setCapture(true);
  Node panel = uiNode(p, "panel", {}, {0, 0}, {400, 400}, {400, 400});
  Node b = uiNode(p, "b", panel, {0, 0}, {200, 200}, {200, 100});
  p.scene.addButton(b);
  int clicks = 0;
  b.button().onClick([&] { ++clicks; });
  ScriptPlayer player(
      parseScript("0 press b\n0 press missing\n1 press b\n2 press b\n3 press b\n4 press b\n", "s").lines);
  // Plays both commands of time 0: the press on b, then the one on a name that is not in the
  // scene, which must leave the selection alone.
  player.apply(p, 0);
  EXPECT_EQ(p.scene.selected(), b);  // as a click selects it
  // Cleared so that the check at the end can show that none of the refused presses selected the
  // button.
  p.scene.select({});
  b.button().setInteractable(false);
  player.apply(p, 1);
  b.button().setInteractable(true);
  panel.setActive(false);
  player.apply(p, 2);
  panel.setActive(true);
  Node cover = uiNode(p, "cover", {}, {0, 0}, {400, 400}, {300, 300});
  p.scene.addImage(cover);
  player.apply(p, 3);
  cover.setActive(false);
  // The button's own flag is on again here; the lock comes from the group on its parent panel.
  p.scene.addGroup(panel).interactable = false;
  player.apply(p, 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(p.scene.selected());
  std::vector<std::string> inputs;
  // Other events in the trace are skipped, and each input line is compared from its "verb" field
  // on, leaving out what comes before it.
  for (const auto& l : p.trace.lines())
    if (l.find("\"ev\":\"input\"") != std::string::npos) inputs.push_back(l.substr(l.find("\"verb\"")));
  EXPECT_EQ(inputs, (std::vector<std::string>{
                        R"("verb":"press","node":"b","ignored":false})",
                        R"("verb":"press","node":"missing","ignored":true})",
                        R"("verb":"press","node":"b","ignored":true})",  // not interactable
                        R"("verb":"press","node":"b","ignored":true})",  // its panel hidden
                        R"("verb":"press","node":"b","ignored":true})",  // covered
                        R"("verb":"press","node":"b","ignored":true})",  // behind a locked group
                    }));
}

}  // namespace
}  // namespace cr
