#include "chakra/ChakraGlyph.h"

#include "app/App.h"
#include "chakra/Chakra.h"
#include "figures/BtnPerson.h"
#include "figures/DdownAvatar.h"
#include "figures/Default0Change.h"
#include "figures/Default0bChange.h"

namespace cr {

namespace {
// The digits start at this entry of the glyph table: centre 1 shows "glyph1".
constexpr int kFirstDigitGlyph = 26;
}  // namespace

void CentreGlyph::start() {
  myObject = gameObject();
  myRenderer = myObject.drawable();
  hide();
}

void CentreGlyph::update() {
  if (started) place();
}

void CentreGlyph::changeChakra() {
  const int ix = app.chakra.centre() + kFirstDigitGlyph;
  if (ix >= 0 && ix < Chakra::kGlyphCount)
    myRenderer.setSprite(app.chakra.glyphSpriteAt(ix));
  place();
  show();
  started = true;
}

void CentreGlyph::show() {
  if (app.btnPerson.figureShown()) myRenderer.setVisible(true);
}

void CentreGlyph::hide() { myRenderer.setVisible(false); }

// 1.0 in front of the centre, nearer the figure than the markers; pulled inwards a little when the
// two figures stand side by side, as the markers are.
void CentreGlyph::place() {
  const float centre = static_cast<float>(app.chakra.centre());
  Vector3 p = isB_ ? app.default0bChange.myChakraPos(centre, 0) : app.default0Change.myChakraPos(centre, 0);
  p.z += 1.0f;
  if (app.ddownAvatar.dropdown().value() == 2) p.x -= p.z * app.chakra.xzFactor * (p.x >= 0 ? 1.0f : -1.0f);
  chakraCameraPos = p;
  myObject.setPosition(p);
}

}  // namespace cr
