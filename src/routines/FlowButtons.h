// The buttons that start the flow routine: the options menu's entry, and a yes and a no that do
// the same.
#pragma once

#include <string_view>

#include "shell/ButtonComponent.h"

namespace cr {

class FlowButton : public ButtonComponent {
 public:
  FlowButton(App& app, std::string_view className) : ButtonComponent(app, className) {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton();
};

class FlowRoutineEntry : public FlowButton {
 public:
  explicit FlowRoutineEntry(App& app) : FlowButton(app, "BtnStartFlow") {}
};

// Yes and no share the start; both can put their own object away.
class FlowAnswerButton : public FlowButton {
 public:
  using FlowButton::FlowButton;
  void show() { activateSelf(); }
  void hide() { deactivateSelf(); }
  void showHide() { deactivateSelf(); }
};

class FlowYesButton : public FlowAnswerButton {
 public:
  explicit FlowYesButton(App& app) : FlowAnswerButton(app, "BtnYes") {}
};

class FlowNoButton : public FlowAnswerButton {
 public:
  explicit FlowNoButton(App& app) : FlowAnswerButton(app, "BtnNo") {}
};

}  // namespace cr
