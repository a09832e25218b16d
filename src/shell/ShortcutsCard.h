// The card that lists the keyboard shortcuts: ? opens and closes it, and so does the options'
// Keyboard Shortcuts button; Escape (or Back) and its Close button close it. While it shows, the
// keys stay on its Close button, and the key that closes it does nothing else (Escape does not
// also call up the options and the exit-or-resume panel). Closing gives the selection back.
#pragma once

#include "shell/ShellParts.h"

namespace cr {

class ShortcutsCard : public ShellComponent {
 public:
  explicit ShortcutsCard(ShellParts& app) : ShellComponent(app, "ShortcutsCard") {}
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
