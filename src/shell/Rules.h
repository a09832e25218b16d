// The rules picture: how this platform's user drives the program (touch, remote, controller,
// keyboard and mouse, keyboard and trackpad). Also turns tilt input off on every platform.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Platform.h"

namespace cr {

class Rules : public Component {
 public:
  explicit Rules(App& app) : Component(app, "Rules") {}
  void start();
  void valueChanged() {}

  // The platform kind 0..4 of a running platform; platforms outside the table keep `previous`.
  static int platformKind(PlatformId platform, int previous);
  // The rules picture resource of a kind 0..4 (touch for anything else).
  static std::string_view pictureName(int kind);

  int platformGroup() const { return myPlatform; }  // 0 phone, 1 television box, 2 console, 3 Windows/Linux, 4 macOS
  const std::string& picturePath() const { return myPath; }  // resource name of the rules picture
  Sprite picture() const { return mySprite; }
  bool mobile() const { return myPlatformIsMobile; }  // the tilt-input setting handed to the direction input

 private:
  Image myImage;                    // the image control on this object
  std::string myPath;               // resource name of the rules picture
  Sprite mySprite;                  // the picture shown
  int myPlatform = 0;               // 0 phone, 1 television box, 2 console, 3 Windows/Linux, 4 macOS
  bool myPlatformIsMobile = false;  // the tilt-input setting handed to the direction input
};

}  // namespace cr
