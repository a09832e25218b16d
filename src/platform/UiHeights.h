// How far each scroll view's content reaches below its top, in reference pixels, as the drawer
// measured its texts: the map the drawer fills and the UI model reads (UiModel::takeMeasuredContent).
// A header of its own so that the UI model's face does not bring <unordered_map> everywhere.
#pragma once

#include <unordered_map>

namespace cr {

struct NodeData;

struct UiHeights : std::unordered_map<const NodeData*, float> {};

}  // namespace cr
