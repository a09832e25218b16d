// Scrolls a list to the selected control on the television box, where the remote moves the
// selection but cannot drag the list. One per scroll view.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace cr {

class SelectionScroller : public Component {
 public:
  // Sits on the scroll view named `scrollViewNode`.
  SelectionScroller(const Uses& app, std::string_view scrollViewNode);
  void start() { collectSelectables(); }
  // The list's object has just been made active: its controls may have changed.
  void onEnable() {
    if (ScrollRectComponent.valid()) collectSelectables();
  }
  void update();

  int count() const { return elementCount; }
  int selected() const { return selectedIndex; }  // in the list's order, -1 for none

 private:
  std::vector<Node> selectables;  // the selectable controls in the list, in hierarchy order
  int elementCount = 0;
  int selectedIndex = 0;  // index of the selected control in `selectables`, -1 for none
  ScrollView ScrollRectComponent;

  void collectSelectables();
};

}  // namespace cr
