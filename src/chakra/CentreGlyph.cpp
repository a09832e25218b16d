#include "chakra/CentreGlyph.h"

#include "app/App.h"
#include "chakra/CentreCycle.h"
#include "figures/FigureChoiceButton.h"
#include "figures/FigureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"

namespace cr {

namespace {
// The digits start at this entry of the glyph table: centre 1 shows "glyph1".
constexpr int kFirstDigitGlyph = 26;
}  // namespace

void CentreGlyph::start() {
  object_ = gameObject();
  renderer_ = object_.drawable();
  hide();
}

void CentreGlyph::update() {
  if (started) place();
}

void CentreGlyph::changeChakra() {
  const int ix = app.cycle.centerNum + kFirstDigitGlyph;
  if (ix >= 0 && ix < static_cast<int>(app.cycle.glyphSprite.size()))
    renderer_.setSprite(app.cycle.glyphSprite[ix]);
  place();
  show();
  started = true;
}

void CentreGlyph::show() {
  if (app.figureButton.personOn) renderer_.setVisible(true);
}

void CentreGlyph::hide() { renderer_.setVisible(false); }

// 1.0 in front of the centre, nearer the figure than the markers; pulled inwards a little when the
// two figures stand side by side, as the markers are.
void CentreGlyph::place() {
  const float centre = static_cast<float>(app.cycle.centerNum);
  Vector3 p = isB_ ? app.partnerFigure.chakraPos_(centre, 0) : app.mainFigure.chakraPos_(centre, 0);
  p.z += 1.0f;
  if (app.figureChoice.dropdown_.value() == 2) p.x -= p.z * app.cycle.xzFactor * (p.x >= 0 ? 1.0f : -1.0f);
  chakraCameraPos = p;
  object_.setPosition(p);
}

}  // namespace cr
