/*
 * takeParts() looks up four handles from one scene node and hooks up the press; show() and hide()
 * only switch those stored handles, so takeParts() has to run first.
 */
#include "environment/LabelledButton.h"

namespace cr {

namespace {
// A node's own text wins over its descendants'; one child's whole subtree is searched before the
// next child is tried.
Text firstText(Node n) {
  if (!n) return {};
  if (n.text()) return n.text();
  for (int i = 0; i < n.childCount(); ++i)
    if (Text t = firstText(n.child(i))) return t;
  return {};
}
}  // namespace

void LabelledButton::takeParts(Node object, std::function<void()> onPress) {
  myImage = object.image();
  myLabel = object.child(0);
  myButton = object.button();
  myText = firstText(object);
  myButton.onClick(std::move(onPress));
}

void LabelledButton::show() const {
  myImage.setEnabled(true);
  myLabel.setActive(true);
  myButton.setInteractable(true);
}

void LabelledButton::hide() const {
  myImage.setEnabled(false);
  myLabel.setActive(false);
  myButton.setInteractable(false);
}

}  // namespace cr
