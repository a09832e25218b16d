// The whole program run headless through a script: the trace must tell one whole pass of the
// narration, from one introduction to the next.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A plain text search, not a JSON parser: it finds string values only, ends them at the next
// quote, and gives an empty string when the key is absent. Booleans carry no quotes, so the checks
// below search for them in the raw line.
std::string field(const std::string& line, const std::string& key) {
  const std::string k = "\"" + key + "\":\"";
  auto at = line.find(k);
  if (at == std::string::npos) return {};
  at += k.size();
  return line.substr(at, line.find('"', at) - at);
}

// The closing quote is part of the search, so an event whose name merely begins with ev does not
// match.
bool isEvent(const std::string& line, const std::string& ev) {
  return line.find("\"ev\":\"" + ev + "\"") != std::string::npos;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

struct Milestone {
  const char* what;
  std::function<bool(const std::string&)> seen;
  bool needsRecordings = false;  // without generated voices nothing plays; the captions still tell
};

TEST(NarrationPass, HeadlessScriptedRunNarratesAWholePass) {
  // The process id in the name keeps runs that happen at the same time out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("chakra-narration-pass-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path script = dir / "pass.script", trace = dir / "pass.jsonl";
  {
    // The enclosing block closes the stream, and so flushes the script to disk, before the program
    // is started to read it.
    std::ofstream s(script);
    // Whenever the first introduction opened, it is showing by 84 s; after the walk the cycle runs
    // question, follow, move and sway periods of 12 s and opens the next introduction near 228 s.
    s << "1 press BtnStart\n"
         "86 press btnIntroDescr\n"
         "88 press BtnIntroDescrClose\n"
         "90 press BtnIntroClose\n"
         "96 press BtnNext\n"
         "102 press BtnNext\n";
  }
  const bool assets = fs::is_directory(fs::path(CHAKRA_ASSETS_DIR) / "audio");
  // The quotes keep a path with spaces together as one argument when the shell splits the command.
  // The fixed seed makes the random choices repeatable, and 240 s leaves a margin after the
  // introduction expected near 228 s.
  std::string cmd = std::string("'") + CHAKRA_EXE + "' --headless --seconds 240 --seed 1 --script '" +
                    script.string() + "' --trace '" + trace.string() + "'";
  if (assets) cmd += std::string(" --assets '") + CHAKRA_ASSETS_DIR + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

  std::vector<std::string> lines;
  {
    std::ifstream f(trace);
    for (std::string l; std::getline(f, l);) lines.push_back(l);
  }
  auto caption = [](const std::string& l, const char* prefix) {
    return isEvent(l, "text") && field(l, "node") == "Text" && startsWith(field(l, "value"), prefix);
  };
  auto active = [](const std::string& l, const char* node, bool on) {
    return isEvent(l, "active") && field(l, "node") == node &&
           l.find(on ? "\"value\":true" : "\"value\":false") != std::string::npos;
  };
  // A press counts only when the trace says it was not ignored, so a scripted press on a button
  // that could not take it does not satisfy a milestone.
  auto pressed = [](const std::string& l, const char* node) {
    return isEvent(l, "input") && field(l, "node") == node &&
           l.find("\"ignored\":false") != std::string::npos;
  };
  auto voice = [](const std::string& l, const char* clipPrefix) {
    return isEvent(l, "play") && field(l, "source") == "myNoteSource" &&
           startsWith(field(l, "clip"), clipPrefix);
  };

  // The order of the entries is the claim being tested. The predicates capture the lambdas above
  // by reference, so the list must not outlive this function.
  const std::vector<Milestone> pass = {
      {"the introduction opens", [&](const std::string& l) { return active(l, "btnC1", true); }},
      {"the description opens", [&](const std::string& l) { return pressed(l, "btnIntroDescr"); }},
      {"the description closes", [&](const std::string& l) { return pressed(l, "BtnIntroDescrClose"); }},
      {"the introduction ends", [&](const std::string& l) { return active(l, "btnC1", false); }},
      {"a centre line",
       [&](const std::string& l) { return caption(l, "Return to") || caption(l, "Try returning"); }},
      {"its clip", [&](const std::string& l) { return voice(l, "center"); }, true},
      {"the panel walk", [&](const std::string& l) { return active(l, "BtnNext", true); }},
      {"the next panel", [&](const std::string& l) { return pressed(l, "BtnNext"); }},
      {"the walk ends", [&](const std::string& l) { return active(l, "BtnNext", false); }},
      {"a question", [&](const std::string& l) { return caption(l, "Is your"); }},
      {"its clip", [&](const std::string& l) { return voice(l, "aware"); }, true},
      {"a follow line",
       [&](const std::string& l) { return caption(l, "Follow your") || caption(l, "What is this"); }},
      {"its clip", [&](const std::string& l) { return voice(l, "follow"); }, true},
      {"the move invitation", [&](const std::string& l) { return voice(l, "moveDeliberate"); }, true},
      {"the sway invitation", [&](const std::string& l) { return caption(l, "To relax, sway gently."); }},
      {"its clip", [&](const std::string& l) { return voice(l, "toRelaxSway"); }, true},
      {"the next introduction", [&](const std::string& l) { return active(l, "btnC1", true); }},
  };
  size_t at = 0;
  for (const Milestone& m : pass) {
    // Voice milestones are dropped without the audio folder; the captions around them still have
    // to appear in order.
    if (m.needsRecordings && !assets) continue;
    while (at < lines.size() && !m.seen(lines[at])) ++at;
    // Running out of lines means this milestone is missing or came too early. The assertion leaves
    // the function, so after a failure the directory, with its script and trace, stays in place.
    ASSERT_LT(at, lines.size()) << "the trace never shows " << m.what << " (after the milestones before it)";
    ++at;
  }
  fs::remove_all(dir);
}

}  // namespace
