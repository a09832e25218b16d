// A second room surface that can take a darkened chakra colour at once, with no fade. It holds its
// own mesh and the mesh of the "room" object itself (not its children). Nothing calls its colour or
// visibility operations during a session, so it keeps what the scene gives it.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class RoomCues;

class SecondRoomSurface : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), roomCues(s.roomCues) {}
    const RoomCues& roomCues;
  };

 protected:
  Uses app;

 public:
  explicit SecondRoomSurface(const Uses& app) : Component(app, "OtherRoom"), app(app) {}
  void start();
  void update() {}
  // Both meshes take modifyChakraColor() at once.
  void changeChakra();
  void show() { renderer_.setVisible(true); }
  void hide() { renderer_.setVisible(false); }

  Colour modifyChakraColor();  // c / 3

  Drawable drawable() const { return renderer_; }
  Drawable roomDrawable() const { return roomRenderer_; }  // the mesh of "room" itself

 private:
  Node object_;
  Drawable renderer_;
  Node roomObject_;        // "room"
  Drawable roomRenderer_;  // the mesh of "room" itself
  float red_ = 0, green_ = 0, blue_ = 0;
};

}  // namespace cr
