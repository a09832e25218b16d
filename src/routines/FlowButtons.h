// The buttons that start the flow routine: the options menu's entry, and a yes and a no that do
// the same.
#pragma once

#include <string_view>

#include "components/ButtonComponent.h"
#include "platform/Component.h"

namespace cr {

class RoutineRunner;

class FlowButton : public ButtonComponent {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), routines(s.routines) {}
    RoutineRunner& routines;
  };

 protected:
  Uses app;

 public:
  FlowButton(const Uses& app, std::string_view className) : ButtonComponent(app, className), app(app) {}
  void start() {
    bindButton([this] { pushButton(); });
  }
  void pushButton();
};

class FlowRoutineEntry : public FlowButton {
 public:
  explicit FlowRoutineEntry(const Uses& app) : FlowButton(app, "BtnStartFlow") {}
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
  explicit FlowYesButton(const Uses& app) : FlowAnswerButton(app, "BtnYes") {}
};

class FlowNoButton : public FlowAnswerButton {
 public:
  explicit FlowNoButton(const Uses& app) : FlowAnswerButton(app, "BtnNo") {}
};

}  // namespace cr
