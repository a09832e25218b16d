// The rules picture: how this platform's user drives the program (touch, remote, controller,
// keyboard and mouse, keyboard and trackpad). Also turns tilt input off on every platform.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Platform.h"

namespace cr {

class DirectionInput;

class ControlsGuide : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), directionInput(s.directionInput) {}
    DirectionInput& directionInput;
  };

 protected:
  Uses app;

 public:
  explicit ControlsGuide(const Uses& app) : Component(app, "Rules"), app(app) {}
  void start();
  void valueChanged() {}

  // The platform kind 0..4 of a running platform; platforms outside the table keep `previous`.
  static int platformKind(PlatformId platform, int previous);
  // The rules picture resource of a kind 0..4 (touch for anything else).
  static std::string_view pictureName(int kind);

  int platformGroup() const { return platform_; }  // 0 phone, 1 television box, 2 console, 3 Windows/Linux, 4 macOS
  const std::string& picturePath() const { return path_; }  // resource name of the rules picture
  Sprite picture() const { return sprite_; }
  bool mobile() const { return platformIsMobile_; }  // the tilt-input setting handed to the direction input

 private:
  Image image_;                    // the image control on this object
  std::string path_;               // resource name of the rules picture
  Sprite sprite_;                  // the picture shown
  int platform_ = 0;               // 0 phone, 1 television box, 2 console, 3 Windows/Linux, 4 macOS
  bool platformIsMobile_ = false;  // the tilt-input setting handed to the direction input
};

}  // namespace cr
