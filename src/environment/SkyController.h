// The sky: eight sky materials, a new one at each centre choice faded in from black to grey, the
// tint that other components set outright or partly, and the sky button of the options menu.
//
// The tint is the first colour property the material in use has: "_Tint", else "_SkyTint"; a
// material with neither has no tint and keeps its look. Every tint change, with or without a
// property to write, refreshes the scene's ambient light. The fade counts frames and runs while the
// program is paused.
#pragma once

#include <array>

#include "environment/LabelledButton.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Resources.h"

namespace cr {

class RoomCube;
class RoomCues;

class SkyController : public Component, public LabelledButton {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s) : ComponentSite(s), roomCube(s.roomCube), roomCues(s.roomCues) {}
    RoomCube& roomCube;
    const RoomCues& roomCues;
  };

 protected:
  Uses app;

 public:
  explicit SkyController(const Uses& app) : Component(app, "BtnSkybox"), app(app) {}
  void start();
  void update();

  void randomizeIt();   // moves on by 1..4 skies (never back to index 0) and fades the new one in
  void adjustParams();  // puts up mats[place_], then fadeIn()
  void fadeIn();        // tint black at once, then a fade towards grey
  void changeTint(Colour tint_);
  // Sets the tint to `tint_` pulled towards mid grey by RoomCube::colorScale; keeps its alpha.
  void changeTintPartial(Colour tint_);
  void resetSkyboxColor();  // fades the tint towards grey
  void startTransition();   // (re)starts a fade of numTransSteps frames
  void stopTransition();
  void transitionColor();  // one fade step
  void pushButton();       // the next sky, faded in as a new one is
  void buttonText() {}
  void changeSkybox(int sbIx) { (void)sbIx; }
  // show() and hide() come from LabelledButton.

  Colour modifyChakraColor();    // (1 - c) / 3
  Colour oppositeChakraColor();  // 1 - c

  // The tint of the material in use, by the property rule; `fallback` when it has none.
  Colour tint(Colour fallback) const;

  static constexpr int numTransSteps = 100;  // frames of every fade and glide of the environment
  static constexpr float stepSize = 0.05f;   // share of the remaining distance covered per frame

  // Puts up sky `place` (an index of the eight materials), faded in as a new one is.
  void showSky(int place) {
    place_ = place;
    adjustParams();
  }
  int skyInUse() const { return place_; }
  // Sky material `index` ("01".."08" for 0..7); null when the material is missing.
  SkyMaterial* material(int index) const { return mats[index]; }
  bool fading() const { return isTransitioning; }

 private:
  int place_ = 1;                     // index in mats of the sky in use
  std::array<SkyMaterial*, 8> mats{};
  float red_ = 0, green_ = 0, blue_ = 0;
  bool isTransitioning = false;
  int transStepsLeft = 0;
  Colour colorGoal{};
  Colour oldColor{};
  Colour newColor{};  // its alpha is never set: a fade step writes alpha 0

  void setTint(Colour c);
};

}  // namespace cr
