// The start and stop buttons of a video; their presses have no effect. The stop button takes the
// selection at start-up.
#pragma once

#include <string_view>

#include "components/ButtonComponent.h"
#include "routines/RoutineParts.h"

namespace cr {

class MovieButton : public ButtonComponent<RoutineParts> {
 public:
  MovieButton(RoutineParts& app, std::string_view className) : ButtonComponent(app, className) {}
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
  explicit StartMovie(RoutineParts& app) : MovieButton(app, "StartMovie") {}
};

class StopMovie : public MovieButton {
 public:
  explicit StopMovie(RoutineParts& app) : MovieButton(app, "StopMovie") {}
  void start();
};

}  // namespace cr
