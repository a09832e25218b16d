// The card that lists the keyboard shortcuts: ? opens and closes it, and so does the options'
// Keyboard Shortcuts button; Escape (or Back) and its Close button close it. While it shows, the
// keys stay on its Close button, and the key that closes it does nothing else (Escape does not
// also call up the options and the exit-or-resume panel). Closing gives the selection back.
#pragma once

#include "platform/Component.h"

namespace cr {

class ExitPanel;

class ShortcutsCard : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), exitPanel(s.exitPanel) {}
    ExitPanel& exitPanel;
  };

 protected:
  Uses app;

 public:
  explicit ShortcutsCard(const Uses& app) : Component(app, "ShortcutsCard"), app(app) {}
  void start();
  // Before the menu key's steps, so the card takes its own Escape.
  void update();

  void show();  // not over the exit-or-resume panel, which keeps the selection on its buttons
  void hide();

  bool shown() const { return open; }

 private:
  bool open = false;
  Node closeButton;  // "BtnShortcutsClose"
  Node before;       // the selection when the card opened
};

}  // namespace cr
