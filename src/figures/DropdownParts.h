// Showing and hiding a dropdown as the figures' dropdowns do: its picture and parts (label, arrow) on or
// off, and the control usable or not. The control itself stays active.
#pragma once

#include <initializer_list>

#include "platform/Scene.h"

namespace cr {

inline void setDropdownShown(Image image, std::initializer_list<Node> parts, Dropdown dropdown, bool on) {
  image.setEnabled(on);
  for (Node part : parts) part.setActive(on);
  dropdown.setInteractable(on);
}

}  // namespace cr
