#include "chakra/CentreGlyph.h"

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
  const int ix = app.cycle.centre() + kFirstDigitGlyph;
  if (ix >= 0 && ix < CentreCycle::kGlyphCount)
    renderer_.setSprite(app.cycle.glyphSpriteAt(ix));
  place();
  show();
  started = true;
}

void CentreGlyph::show() {
  if (app.figureButton.figureShown()) renderer_.setVisible(true);
}

void CentreGlyph::hide() { renderer_.setVisible(false); }

// 1.0 in front of the centre, nearer the figure than the markers; pulled inwards a little when the
// two figures stand side by side, as the markers are.
void CentreGlyph::place() {
  const float centre = static_cast<float>(app.cycle.centre());
  Vector3 p = isB_ ? app.partnerFigure.chakraPos_(centre, 0) : app.mainFigure.chakraPos_(centre, 0);
  p.z += 1.0f;
  if (app.figureChoice.dropdown().value() == 2) p.x -= p.z * app.cycle.xzFactor * (p.x >= 0 ? 1.0f : -1.0f);
  chakraCameraPos = p;
  object_.setPosition(p);
}

}  // namespace cr
