#include "environment/SkyController.h"

#include <string>

#include "environment/RoomCube.h"
#include "platform/Colors.h"

namespace cr {

namespace {
const char* tintName(const SkyMaterial* m) {
  if (!m) return nullptr;
  if (m->hasColour("_Tint")) return "_Tint";
  if (m->hasColour("_SkyTint")) return "_SkyTint";
  return nullptr;
}
}  // namespace

void SkyController::start() {
  takeParts(gameObject(), [this] { pushButton(); });
  for (int i = 0; i < 8; ++i) mats[i] = app.platform.resources.skyMaterial("0" + std::to_string(i + 1));
  randomizeIt();
  hide();
  // Only seeds the next randomizeIt; the sky on show stays.
  place_ = app.platform.random.range(0, 8);
}

void SkyController::update() {
  if (!isTransitioning) return;
  transStepsLeft -= 1;
  if (transStepsLeft > 0)
    transitionColor();
  else
    isTransitioning = false;
}

void SkyController::randomizeIt() {
  place_ += app.platform.random.range(1, 5);
  // Wrapping by 7, not 8, skips index 0: after the first call place_ stays within 1..7.
  if (place_ >= 8) place_ -= 7;
  adjustParams();
}

void SkyController::pushButton() {
  // The sky after the one on show, among the seven the program puts up (index 0 never is); the
  // start-up reseeds place_, so the sky on show is found by its material.
  int shown = place_;
  for (int i = 0; i < 8; ++i)
    if (mats[i] && mats[i] == app.platform.scene.skyMaterial()) shown = i;
  place_ = shown >= 1 && shown < 7 ? shown + 1 : 1;
  adjustParams();
}

void SkyController::adjustParams() {
  // Setting the material refreshes the ambient light.
  app.platform.scene.setSkyMaterial(mats[place_]);
  fadeIn();
}

void SkyController::fadeIn() {
  changeTint({0, 0, 0, 1});
  colorGoal = {0.5f, 0.5f, 0.5f, 1};
  startTransition();
}

void SkyController::changeTint(Colour tint_) { setTint(tint_); }

void SkyController::changeTintPartial(Colour tint_) {
  const float k = app.roomCube.tintFactor();
  setTint(
      {0.5f - (0.5f - tint_.r) * k, 0.5f - (0.5f - tint_.g) * k, 0.5f - (0.5f - tint_.b) * k, tint_.a});
}

void SkyController::resetSkyboxColor() {
  colorGoal = Colors::ColorGrey;
  startTransition();
}

void SkyController::startTransition() {
  transStepsLeft = numTransSteps;
  isTransitioning = true;
}

void SkyController::stopTransition() {
  transStepsLeft = 0;
  isTransitioning = false;
}

void SkyController::transitionColor() {
  oldColor = tint(oldColor);
  newColor.r = (colorGoal.r - oldColor.r) * stepSize + oldColor.r;
  newColor.g = (colorGoal.g - oldColor.g) * stepSize + oldColor.g;
  newColor.b = (colorGoal.b - oldColor.b) * stepSize + oldColor.b;
  setTint(newColor);
}

Colour SkyController::tint(Colour fallback) const {
  const SkyMaterial* m = app.platform.scene.skyMaterial();
  const char* prop = tintName(m);
  return prop ? m->colour(prop) : fallback;
}

void SkyController::setTint(Colour c) {
  Scene& scene = app.platform.scene;
  if (const char* prop = tintName(scene.skyMaterial()))
    scene.setSkyColour(prop, c);  // refreshes the ambient light itself
  else
    scene.refreshAmbient();
}

}  // namespace cr
