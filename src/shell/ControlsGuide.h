// The rules picture: how this platform's user drives the program (touch, remote, controller,
// keyboard and mouse, keyboard and trackpad). Also turns tilt input off on every platform.
#pragma once

#include <string>
#include <string_view>

#include "app/Component.h"
#include "platform/Platform.h"

namespace cr {

class ControlsGuide : public Component {
 public:
  explicit ControlsGuide(App& app) : Component(app, "Rules") {}
  void start();
  void valueChanged() {}

  // The platform kind 0..4 of a running platform; platforms outside the table keep `previous`.
  static int platformKind(PlatformId platform, int previous);
  // The rules picture resource of a kind 0..4 (touch for anything else).
  static std::string_view pictureName(int kind);

  Image image_;                    // the image control on this object
  std::string path_;               // resource name of the rules picture
  Sprite sprite_;                  // the picture shown
  int platform_ = 0;               // 0 phone, 1 television box, 2 console, 3 Windows/Linux, 4 macOS
  bool platformIsMobile_ = false;  // the tilt-input setting handed to the direction input
};

}  // namespace cr
