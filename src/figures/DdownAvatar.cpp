/*
 * Applies the avatar dropdown's four entries: male, female, both figures or none. valueChanged()
 * looks the entry up in kChoices and passes it on to both figures, their chakra markers, the voice
 * flag and the camera. The start and random methods set the dropdown and then call valueChanged()
 * themselves, so start() must have fetched the dropdown before them.
 */
#include "figures/DdownAvatar.h"

#include "app/App.h"
#include "camera/CircleCamera.h"
#include "chakra/Chakra.h"
#include "chakra/ChakraGlyph.h"
#include "chakra/Chakrab.h"
#include "environment/CubeGround.h"
#include "figures/BtnPerson.h"
#include "figures/Default0Change.h"
#include "figures/Default0bChange.h"
#include "figures/DropdownParts.h"
#include "narration/Explain.h"

namespace cr {

void DdownAvatar::start() {
  Node own = gameObject();
  myImage = own.image();
  myLabel = own.child(0);
  myDropdown = own.dropdown();
  myDropdown.onValueChanged([this](int v) { valueChanged(v); });
  hide();
  startMale();
}

namespace {

// What each entry chooses: figure A's body, the narration voice and the markers' body flags.
struct Choice {
  bool aMale;
  int femaleVoice;
  int oneIfMale, oneIfMaleB;  // figure A's and figure B's markers
};
// Indexed by dropdown entry. Entry 2 makes figure A female and figure B male; entry 3 repeats
// entry 0's values, though the figure is then hidden.
constexpr Choice kChoices[4] = {{true, 0, 1, 0}, {false, 1, 0, 0}, {false, -1, 0, 1}, {true, 0, 1, 0}};

}  // namespace

// The argument is ignored and the entry read back from the dropdown, which is why randomizeIt()
// can pass 0 whatever it picked.
void DdownAvatar::valueChanged(int) {
  value = myDropdown.value();
  Default0Change& a = app.default0Change;
  Default0bChange& b = app.default0bChange;
  if (value >= 0 && value <= 3) {
    if (value == 0) {  // only this entry brings a figure back
      app.btnPerson.setFigureShown(true);
      app.cubeGround.personOn();
      app.chakraGlyph.show();
    }
    const Choice& c = kChoices[value];
    a.setMale(c.aMale);
    femaleVoice = c.femaleVoice;
    app.chakra.setFigureMale(c.oneIfMale == 1);
    app.chakrab.setFigureMale(c.oneIfMaleB == 1);
    if (value == 2) {
      b.setMale(true);
      b.changeGenderRender();
      b.show();
      app.chakraGlyphb.show();
      app.explain.setFemaleVoiceNext(false);
    } else {
      b.hide();
      if (value != 3) app.chakraGlyphb.hide();
      app.chakrab.hide();
    }
    if (value == 3) {
      app.btnPerson.setFigureShown(false);
      a.personOn();  // hides all of figure A's meshes
      app.chakraGlyph.hide();
      app.cubeGround.personOn();
    }
  }
  a.shift();
  // Skipped for entry 3, so the meshes just hidden are left alone.
  if (app.btnPerson.figureShown()) a.changeGenderRender();
  app.circleCamera.checkParams();
}

void DdownAvatar::startMale() {
  myDropdown.setValue(0);
  valueChanged(0);
}

void DdownAvatar::startBothMaleAndFemale() {
  myDropdown.setValue(2);
  valueChanged(2);
}

void DdownAvatar::randomizeIt() {
  // The upper bound is exclusive: 0, 1 or 2 can come up, but not the entry without a figure.
  myDropdown.setValue(app.platform.random.range(0, 3));
  valueChanged(0);
}

void DdownAvatar::show() { setDropdownShown(myImage, {myLabel}, myDropdown, true); }
void DdownAvatar::hide() { setDropdownShown(myImage, {myLabel}, myDropdown, false); }

}  // namespace cr
