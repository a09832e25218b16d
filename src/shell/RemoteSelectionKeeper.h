// Keeps a usable selection on the television box, where the remote can only move the selection:
// when the selected control is gone (deactivated, or off the screen), the control that matters
// most in the current state takes the selection.
#pragma once

#include "shell/ShellParts.h"

namespace cr {

class RemoteSelectionKeeper : public ShellComponent {
 public:
  explicit RemoteSelectionKeeper(ShellParts& app) : ShellComponent(app, "PS4TouchPadFix") {}
  void update();

 private:
  Node selObject;  // the control selected in the current frame
};

}  // namespace cr
