// The parts of a labelled control button that a component takes from its own scene object: the
// background image, the first child as the label, the button, and the first text on the object or
// among its children. show() and hide() switch all three together, so a hidden button can neither be
// seen nor pressed while its scene object stays active.
#pragma once

#include "platform/Callback.h"
#include "platform/Scene.h"

namespace cr {

struct LabelledButton {
  Image background() const { return image_; }
  Node labelNode() const { return label_; }  // first child of the button's object
  Button button() const { return button_; }
  Text labelText() const { return text_; }  // first text found depth-first from the button's object

 protected:
  Image image_;  // the button's background
  Node label_;
  Button button_;
  Text text_;

 public:
  // Takes the parts from `object` (empty handles when it or a part is missing) and binds the
  // button's press to `onPress`.
  void takeParts(Node object, Callback<void()> onPress);
  void show() const;  // image on, label active, button usable
  void hide() const;  // image off, label inactive, button unusable
};

}  // namespace cr
