// A second room surface that can take a darkened chakra colour at once, with no fade. It holds its
// own mesh and the mesh of the "room" object itself (not its children). Nothing calls its colour or
// visibility operations during a session, so it keeps what the scene gives it.
#pragma once

#include "app/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class OtherRoom : public Component {
 public:
  explicit OtherRoom(App& app) : Component(app, "OtherRoom") {}
  void start();
  void update() {}
  // Both meshes take modifyChakraColor() at once.
  void changeChakra();
  void show() { myRenderer.setVisible(true); }
  void hide() { myRenderer.setVisible(false); }

  Colour modifyChakraColor();  // c / 3

  Drawable drawable() const { return myRenderer; }
  Drawable roomDrawable() const { return myRoomRenderer; }  // the mesh of "room" itself

 private:
  Node myObject;
  Drawable myRenderer;
  Node myRoomObject;        // "room"
  Drawable myRoomRenderer;  // the mesh of "room" itself
  float myRed = 0, myGreen = 0, myBlue = 0;
};

}  // namespace cr
