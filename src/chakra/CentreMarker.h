// What the three markers other than figure A's main marker share: a glyph sprite in front of a
// figure that is placed every frame, also while the cycle is paused or held.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Scene.h"

namespace cr {

class CentreMarker : public Component {
 public:
  // Records the marker, its drawable and its material, then places it once.
  void start();
  // Places the marker; it does not look at the pause flag.
  void update() { changeChakra(); }
  virtual void changeChakra() = 0;

  Drawable glyphDrawable() const { return renderer_; }  // shows the glyph (the same sprite as figure A's main marker)

 protected:
  Node object_;        // the marker: the scene object carrying the component
  Drawable renderer_;
  Drawable light_;     // the marker's material, coloured each frame while it is shown

  CentreMarker(const Uses& app, std::string_view className) : Component(app, className) {}
};

}  // namespace cr
