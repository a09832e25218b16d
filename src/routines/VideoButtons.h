// The start and stop buttons of a video; their presses have no effect. The stop button takes the
// selection at start-up.
#pragma once

#include <string_view>

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class VideoButton : public ButtonComponent {
 public:
  VideoButton(const Uses& app, std::string_view className) : ButtonComponent(app, className) {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton() {}
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }
  void showHide() { deactivateSelf(); }
};

class VideoStartButton : public VideoButton {
 public:
  explicit VideoStartButton(const Uses& app) : VideoButton(app, "StartMovie") {}
};

class VideoStopButton : public VideoButton {
 public:
  explicit VideoStopButton(const Uses& app) : VideoButton(app, "StopMovie") {}
  void start();
};

}  // namespace cr
