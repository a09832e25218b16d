// A fresh App past its first frames, with the moves a user makes to get somewhere: leave the start
// screen, end the introduction, press a key.
#pragma once

#include <gtest/gtest.h>

#include "narration/Narrator.h"
#include "support/TestApp.h"

namespace cr::test {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() { t.frames(5); }  // over testConfig()
  explicit ShellTest(const AppConfig& config) : t(config) { t.frames(5); }

  // The start page's Start button, while the page is up: what a user meets first covers the rest.
  void leaveStartPage() {
    if (node("BtnStart").activeInHierarchy()) {
      ASSERT_TRUE(t.press("BtnStart"));
    }
  }
  // The options end a running introduction at a random centre; a second press closes them.
  void endIntroduction() {
    leaveStartPage();
    ASSERT_TRUE(t.press("BtnOptions"));
    ASSERT_TRUE(t.press("BtnOptions"));
    ASSERT_FALSE(t->narrator.introShowing());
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
