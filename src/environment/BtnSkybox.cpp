#include "environment/BtnSkybox.h"

#include <string>

#include "app/App.h"
#include "environment/CubeGround.h"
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

void BtnSkybox::start() {
  takeParts(gameObject(), [this] { pushButton(); });
  for (int i = 0; i < 8; ++i) mats[i] = app.platform.resources.skyMaterial("0" + std::to_string(i + 1));
  randomizeIt();
  hide();
  // Only seeds the next randomizeIt; the sky on show stays.
  myPlace = app.platform.random.range(0, 8);
}

void BtnSkybox::update() {
  if (!isTransitioning) return;
  transStepsLeft -= 1;
  if (transStepsLeft > 0)
    transitionColor();
  else
    isTransitioning = false;
}

void BtnSkybox::randomizeIt() {
  myPlace += app.platform.random.range(1, 5);
  // Wrapping by 7, not 8, skips index 0: after the first call myPlace stays within 1..7.
  if (myPlace >= 8) myPlace -= 7;
  adjustParams();
}

void BtnSkybox::pushButton() {
  // The sky after the one on show, among the seven the program puts up (index 0 never is); the
  // start-up reseeds myPlace, so the sky on show is found by its material.
  int shown = myPlace;
  for (int i = 0; i < 8; ++i)
    if (mats[i] && mats[i] == app.platform.scene.skyMaterial()) shown = i;
  myPlace = shown >= 1 && shown < 7 ? shown + 1 : 1;
  adjustParams();
}

void BtnSkybox::adjustParams() {
  // Setting the material refreshes the ambient light.
  app.platform.scene.setSkyMaterial(mats[myPlace]);
  fadeIn();
}

void BtnSkybox::fadeIn() {
  changeTint({0, 0, 0, 1});
  colorGoal = {0.5f, 0.5f, 0.5f, 1};
  startTransition();
}

void BtnSkybox::changeTint(Colour myTint) { setTint(myTint); }

void BtnSkybox::changeTintPartial(Colour myTint) {
  const float k = app.cubeGround.tintFactor();
  setTint(
      {0.5f - (0.5f - myTint.r) * k, 0.5f - (0.5f - myTint.g) * k, 0.5f - (0.5f - myTint.b) * k, myTint.a});
}

void BtnSkybox::resetSkyboxColor() {
  colorGoal = Colors::ColorGrey;
  startTransition();
}

void BtnSkybox::startTransition() {
  transStepsLeft = numTransSteps;
  isTransitioning = true;
}

void BtnSkybox::stopTransition() {
  transStepsLeft = 0;
  isTransitioning = false;
}

void BtnSkybox::transitionColor() {
  oldColor = tint(oldColor);
  newColor.r = (colorGoal.r - oldColor.r) * stepSize + oldColor.r;
  newColor.g = (colorGoal.g - oldColor.g) * stepSize + oldColor.g;
  newColor.b = (colorGoal.b - oldColor.b) * stepSize + oldColor.b;
  setTint(newColor);
}

Colour BtnSkybox::tint(Colour fallback) const {
  const SkyMaterial* m = app.platform.scene.skyMaterial();
  const char* prop = tintName(m);
  return prop ? m->colour(prop) : fallback;
}

void BtnSkybox::setTint(Colour c) {
  Scene& scene = app.platform.scene;
  if (const char* prop = tintName(scene.skyMaterial()))
    scene.setSkyColour(prop, c);  // refreshes the ambient light itself
  else
    scene.refreshAmbient();
}

}  // namespace cr
