/*
 * Keeps the selected control of a list in view on tvOS by turning its rank among the list's
 * controls into a scroll position. The ranks come from a snapshot taken by start and onEnable;
 * update looks the scene's selection up in it.
 */
#include "shell/SelectionScroller.h"

#include <algorithm>


namespace cr {

namespace {

bool isSelectable(Node n) { return n.button() || n.dropdown() || n.toggle(); }

void collect(Node n, std::vector<Node>& out) {
  for (int i = 0; i < n.childCount(); ++i) {
    Node c = n.child(i);
    if (isSelectable(c)) out.push_back(c);
    // The search goes on below a control too, so a nested one follows its parent.
    collect(c, out);
  }
}

}  // namespace

SelectionScroller::SelectionScroller(const Uses& a, std::string_view scrollViewNode)
    : Component(a, scrollViewNode), ScrollRectComponent(gameObject().scrollView()) {}

void SelectionScroller::collectSelectables() {
  selectables.clear();
  collect(gameObject(), selectables);
  elementCount = static_cast<int>(selectables.size());
}

void SelectionScroller::update() {
  if (app.platform.services.platform != PlatformId::TvOS) return;
  if (elementCount > 0) selectedIndex = -1;
  const Node selected = app.platform.scene.selected();
  if (selected && isSelectable(selected)) {
    auto it = std::find(selectables.begin(), selectables.end(), selected);
    selectedIndex = it == selectables.end() ? -1 : static_cast<int>(it - selectables.begin());
  }
  if (selectedIndex < 0) return;
  // A list of one cannot scroll: it stays at the top.
  const float position = elementCount > 1
                             ? 1.0f - static_cast<float>(selectedIndex) / static_cast<float>(elementCount - 1)
                             : 1.0f;
  // 1 is the top and 0 the bottom: index 1 of five controls gives 1 - 1/4 = 0.75.
  ScrollRectComponent.setVerticalNormalizedPosition(position);
}

}  // namespace cr
