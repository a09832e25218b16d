/*
 * Turns the dropdown's entry into the state of both figures, the cues and the figure button's
 * shown flag. valueChanged() does the work: it reads the entry, takes the matching row of
 * kChoices, then treats entries 0, 2 and 3 apart. The other operations that choose put an entry
 * into the dropdown first and then call it.
 */
#include "figures/FigureChoice.h"

#include "environment/RoomCube.h"
#include "figures/FigureChoiceButton.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "figures/DropdownParts.h"
#include "figures/FigureCues.h"

namespace cr {

void FigureChoice::start() {
  Node own = gameObject();
  image_ = own.image();
  label_ = own.child(0);
  dropdown_ = own.dropdown();
  dropdown_.onValueChanged([this](int v) { valueChanged(v); });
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
// Indexed by entry. Entry 3 repeats the row of entry 0, so figure A's body is set to male while it
// is hidden.
constexpr Choice kChoices[4] = {{true, 0, 1, 0}, {false, 1, 0, 0}, {false, -1, 0, 1}, {true, 0, 1, 0}};

}  // namespace

// The argument is ignored and the entry is read from the dropdown. An entry outside 0..3 skips the
// table, but figure A is still shifted and the cues are told.
void FigureChoice::valueChanged(int) {
  value = dropdown_.value();
  MainFigureDriver& a = app.mainFigure;
  PartnerFigureDriver& b = app.partnerFigure;
  if (value >= 0 && value <= 3) {
    if (value == 0) {  // only this entry brings a figure back
      app.figureButton.setFigureShown(true);
      app.roomCube.personOn();
      app.figureCues.showCentreGlyph(false, true);
    }
    const Choice& c = kChoices[value];
    a.setMale(c.aMale);
    femaleVoice = c.femaleVoice;
    app.figureCues.setMarkerSides(c.oneIfMale, c.oneIfMaleB);
    if (value == 2) {
      b.setMale(true);
      b.changeGenderRender();
      b.show();
      app.figureCues.showCentreGlyph(true, true);
      app.figureCues.voiceForBothFigures();
    } else {
      b.hide();
      if (value != 3) app.figureCues.showCentreGlyph(true, false);
      app.figureCues.hideSecondMarker();
    }
    if (value == 3) {
      // Cleared before a.personOn(), which reads this flag to decide between drawing and hiding.
      app.figureButton.setFigureShown(false);
      a.personOn();  // hides all of figure A's meshes
      app.figureCues.showCentreGlyph(false, false);
      app.roomCube.personOn();
    }
  }
  a.shift();
  // changeGenderRender() makes a body, the eyes and the shoes visible, so running it after entry 3
  // would bring the figure back.
  if (app.figureButton.figureShown()) a.changeGenderRender();
  app.figureCues.figuresChanged();
}

void FigureChoice::startMale() {
  dropdown_.setValue(0);
  valueChanged(0);
}

void FigureChoice::startBothMaleAndFemale() {
  dropdown_.setValue(2);
  valueChanged(2);
}

void FigureChoice::randomizeIt() {
  dropdown_.setValue(app.platform.random.range(0, 3));
  valueChanged(0);
}

void FigureChoice::show() { setDropdownShown(image_, {label_}, dropdown_, true); }
void FigureChoice::hide() { setDropdownShown(image_, {label_}, dropdown_, false); }

}  // namespace cr
