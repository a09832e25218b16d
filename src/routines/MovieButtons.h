// The start and stop buttons of a video; their presses have no effect. The stop button takes the
// selection at start-up.
#pragma once

#include <string_view>

#include "shell/ButtonComponent.h"

namespace cr {

class MovieButton : public ButtonComponent {
 public:
  MovieButton(App& app, std::string_view className) : ButtonComponent(app, className) {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton() {}
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }
  void showHide() { deactivateSelf(); }
};

class StartMovie : public MovieButton {
 public:
  explicit StartMovie(App& app) : MovieButton(app, "StartMovie") {}
};

class StopMovie : public MovieButton {
 public:
  explicit StopMovie(App& app) : MovieButton(app, "StopMovie") {}
  void start();
};

}  // namespace cr
