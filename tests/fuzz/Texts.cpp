#include "fuzz/Texts.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Preferences.h"
#include "app/Script.h"
#include "app/Settings.h"

namespace cr::fuzz {

namespace {

[[noreturn]] void broken(const char* what, const std::string& detail) {
  std::fprintf(stderr, "promise broken: %s (%.200s)\n", what, detail.c_str());
  std::abort();
}

bool oneLine(const std::string& s) {
  for (unsigned char c : s)
    if (c == '\n' || c == '\r') return false;
  return true;
}

void checkSettingsText(const std::string& text) {
  Preferences read;
  std::string problem;
  const bool ok = parsePreferences(text, read, problem);
  if (!oneLine(problem)) broken("a settings problem is one line", problem);
  if (!ok) return;
  // Saved with other values, the text reads back as those values, and saving them again changes
  // nothing; every line that is not one of the program's settings is still there.
  Preferences mine;
  mine.figures = 2;
  mine.activity = "walk-backwards";
  mine.voiceVolume = 7;
  mine.captionSize = CaptionSize::Large;
  mine.windowWidth = 999;
  mine.fullscreen = true;
  const std::string saved = mergePreferences(text, mine);
  Preferences back;
  if (!parsePreferences(saved, back, problem)) broken("a saved text is a settings text", saved);
  if (!(back == mine)) broken("a saved text reads back as saved", saved);
  if (mergePreferences(saved, mine) != saved) broken("a second save changes nothing", saved);
  // Every line of a setting may take a longer value (at most 14 characters more than its shortest,
  // "k=" with its newline); the settings missing are added once.
  if (saved.size() > text.size() * 8 + formatPreferences(mine).size() + 64)
    broken("a save adds only settings", saved);
}

void checkScriptText(const std::string& text) {
  const ScriptParse r = parseScript(text, "fuzz");
  if (!oneLine(r.error)) broken("a script error is one line", r.error);
  double last = 0;
  for (const ScriptLine& l : r.lines) {
    if (!(l.at >= last)) broken("script times never go back", std::to_string(l.at));
    last = l.at;
  }
}

void checkCommandLine(const std::string& text) {
  std::vector<std::string> args;
  for (size_t at = 0; at <= text.size() && args.size() < 64;) {
    const size_t end = std::min(text.find('\0', at), text.size());
    args.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  const ParseResult r = parseSettings(args);
  for (unsigned char c : r.error)
    if (c < 0x20 || c == 0x7f) broken("a command-line error has no control characters", r.error);
  // A value in it is cut to 80 characters, each of which may be written out as a 4-byte escape.
  if (r.error.size() > 600) broken("a command-line error is short", r.error);
}

}  // namespace

void checkTexts(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkSettingsText(text);
  checkScriptText(text);
  checkCommandLine(text);
}

}  // namespace cr::fuzz
