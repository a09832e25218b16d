/*
 * Gathers a button's parts from its scene object and switches them together; takeParts() comes
 * before show() and hide().
 */
#include "environment/LabelledButton.h"

namespace cr {

namespace {
// A node's own text wins over its children's; an empty Text means the whole subtree has none.
Text firstText(Node n) {
  if (!n) return {};
  if (n.text()) return n.text();
  for (int i = 0; i < n.childCount(); ++i)
    if (Text t = firstText(n.child(i))) return t;
  return {};
}
}  // namespace

void LabelledButton::takeParts(Node object, Callback<void()> onPress) {
  image_ = object.image();
  label_ = object.child(0);
  button_ = object.button();
  text_ = firstText(object);
  button_.onClick(std::move(onPress));
}

void LabelledButton::show() const {
  image_.setEnabled(true);
  label_.setActive(true);
  button_.setInteractable(true);
}

void LabelledButton::hide() const {
  image_.setEnabled(false);
  label_.setActive(false);
  button_.setInteractable(false);
}

}  // namespace cr
