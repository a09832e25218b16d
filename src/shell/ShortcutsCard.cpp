/*
 * Opens and closes the shortcuts card, moving the selection to its Close button and back. show and
 * hide share the open flag, so a repeated call changes nothing.
 */
#include "shell/ShortcutsCard.h"

#include "shell/ExitPanel.h"

namespace cr {

void ShortcutsCard::start() {
  Scene& scene = app.platform.scene;
  closeButton = scene.find("BtnShortcutsClose");
  closeButton.button().onClick([this] { hide(); });
  scene.find("BtnShortcuts").button().onClick([this] { open ? hide() : show(); });
  gameObject().setActive(false);
}

void ShortcutsCard::update() {
  Input& in = app.platform.input;
  if (open) {
    // Both keys are taken before the test below, because || would stop at the first hit and leave
    // the other key pending.
    const bool escape = in.takeKey(Key::Escape);
    const bool back = in.takeKey(Key::Back);
    if (in.takeKey(Key::Question) || escape || back) hide();
  } else if (in.takeKey(Key::Question)) {
    show();
  }
}

void ShortcutsCard::show() {
  if (open || app.exitPanel.panelShown()) return;
  open = true;
  Scene& scene = app.platform.scene;
  before = scene.selected();
  gameObject().setActive(true);
  scene.select(closeButton);
}

void ShortcutsCard::hide() {
  if (!open) return;
  open = false;
  gameObject().setActive(false);
  // A control hidden in the meantime is not selected again.
  if (before.activeInHierarchy()) app.platform.scene.select(before);
  before = Node();
}

}  // namespace cr
