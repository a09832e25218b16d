// A fresh App whose narration speaks synthetic clips named after the catalogue's resource names,
// so a test sees which recording each line used whether or not the voices have been generated.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "narration/SoundButton.h"
#include "narration/Narrator.h"
#include "support/TestApp.h"

namespace cr::test {

inline AudioClip fakeClip(const std::string& name) {
  auto c = makeShared<ClipData>();
  c->name = name;
  c->rate = 1000;
  c->channels = 1;
  c->samples.assign(3000, 0);  // three seconds
  return c;
}

class NarrationTest : public ::testing::Test {
 protected:
  NarrationTest() { prepare(); }  // over testConfig()
  explicit NarrationTest(const AppConfig& config) : t(config) { prepare(); }
  void prepare() {
    ex().loadCatalogue(fakeClip);
    t->soundButton.setGuidance(true);  // as the direction input leaves it after start-up
    t.clearTrace();
  }

  Narrator& ex() { return t->narrator; }
  std::string caption() { return ex().caption().text(); }

  // The clips the voice player started since the last call, in order.
  std::vector<std::string> spoken() {
    std::vector<std::string> out;
    const auto lines = t.events("play", "\"source\":\"myNoteSource\"");
    for (size_t i = seen_; i < lines.size(); ++i) out.push_back(field(lines[i], "clip"));
    seen_ = lines.size();
    return out;
  }
  std::string lastSpoken() {
    auto s = spoken();
    return s.empty() ? std::string("(nothing)") : s.back();
  }

  // The string value of `key` in one trace line.
  static std::string field(const std::string& line, const std::string& key) {
    const std::string k = "\"" + key + "\":\"";
    auto at = line.find(k);
    if (at == std::string::npos) return {};
    at += k.size();
    return line.substr(at, line.find('"', at) - at);
  }

  TestApp t;

 private:
  size_t seen_ = 0;
};

}  // namespace cr::test
