// A fresh App past its first frames, with the moves a user makes to get somewhere: leave the start
// screen, end the introduction, press a key.
#pragma once

#include <gtest/gtest.h>

#include "narration/Narrator.h"
#include "support/TestApp.h"

namespace cr::test {

class ShellTest : public ::testing::Test {
 protected:
  explicit ShellTest(const AppConfig& config = testConfig()) : t(config) { t.frames(5); }

  // The options end a running introduction at a random centre; a second press closes them.
  void endIntroduction() {
    ASSERT_TRUE(t.press("BtnOptions"));
    ASSERT_TRUE(t.press("BtnOptions"));
    ASSERT_FALSE(t->narrator.sayingIntro);
  }
  void keyFrame(Key k) {
    t.platform().input.pressKey(k);
    t.frames(1);
  }
  Node node(const char* name) { return t.platform().scene.find(name); }
  float timeScale() { return t.platform().time.timeScale(); }

  TestApp t;
};

}  // namespace cr::test
