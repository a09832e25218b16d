// Helpers for the chakra cycle's tests: named stand-in sprites (so a test can tell which glyph a
// drawable shows without the generated pictures), a figure-choice dropdown the test controls, and
// the swing's far end.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "chakra/CentreCycle.h"
#include "figures/FigureChoice.h"
#include "figures/MainFigureDriver.h"
#include "figures/PartnerFigureDriver.h"
#include "support/TestApp.h"

namespace cr::test {

// pi x 1.92 / 2 seconds after a change of direction the swing is at its far end (|sin| = 1).
inline constexpr float kSwingPeakSeconds = 3.14159265f * 1.92f / 2;

inline Sprite namedSprite(const std::string& name) {
  auto p = makeShared<Picture>();
  p->name = name;
  return p;
}

inline std::string spriteName(const Sprite& s) { return s ? s->name : "(none)"; }

// Gives every glyph table entry a stand-in sprite carrying its resource name.
inline void nameGlyphs(App& app) {
  for (int i = 0; i < 42; ++i) app.cycle.setGlyphSprite(i, namedSprite(CentreCycle::glyphName(i)));
}

// Puts a dropdown holding `entry` in the figure choice's place (2 = both figures side by side).
inline void figureChoice(App& app, int entry) {
  Node n = app.platform.scene.find("test figure choice");
  if (!n) {
    n = app.platform.scene.create("test figure choice");
    app.platform.scene.addDropdown(n, {"man", "woman", "both", "none"});
  }
  n.dropdown().setValueWithoutNotify(entry);
  app.figureChoice.useDropdown(n.dropdown());
}

// Where a marker of figure A (or B) rests with one figure shown: 1.5 in front of the centre.
inline Vector3 markerAnchor(App& app, bool figureB = false) {
  const float c = static_cast<float>(app.cycle.centre());
  Vector3 p = figureB ? app.partnerFigure.chakraPos_(c, 0) : app.mainFigure.chakraPos_(c, 0);
  p.z += 1.5f;
  return p;
}

inline void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

inline void expectColour(Colour a, Colour b, float eps = 1e-5f) {
  EXPECT_NEAR(a.r, b.r, eps);
  EXPECT_NEAR(a.g, b.g, eps);
  EXPECT_NEAR(a.b, b.b, eps);
}

}  // namespace cr::test
