// The centre glyphs: the current centre's digit floating in front of each figure at the centre's
// height, following the figure from its first change on. MainFigureGlyph stands before figure A,
// PartnerFigureGlyph before figure B; they differ only in the figure.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

class CentreCycle;
class FigureChoice;
class FigureChoiceButton;
class MainFigureDriver;
class PartnerFigureDriver;

class CentreGlyph : public Component {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : ComponentSite {
    template <class From>
    explicit Uses(From& s)
        : ComponentSite(s),
          mainFigure(s.mainFigure),
          partnerFigure(s.partnerFigure),
          figureChoice(s.figureChoice),
          figureButton(s.figureButton),
          cycle(s.cycle) {}
    MainFigureDriver& mainFigure;
    PartnerFigureDriver& partnerFigure;
    FigureChoice& figureChoice;
    FigureChoiceButton& figureButton;
    CentreCycle& cycle;
  };

 protected:
  Uses app;

 public:
  void start();
  // Follows the figure once the glyph has been set; the sprite stays as it is.
  void update();
  // Shows the current centre's digit in front of the figure and starts following it.
  void changeChakra();
  // On only while a figure is shown at all; otherwise does nothing.
  void show();
  void hide();

  Drawable glyphDrawable() const { return renderer_; }
  Vector3 standsAt() const { return chakraCameraPos; }  // where the glyph stands this frame
  bool following() const { return started; }  // set by the first change; until then the glyph does not follow

 protected:
  CentreGlyph(const Uses& app, std::string_view className, bool figureB)
      : Component(app, className), app(app), isB_(figureB) {}

 private:
  Node object_;
  Drawable renderer_;
  Vector3 chakraCameraPos{};
  bool started = false;
  void place();
  bool isB_;
};

class MainFigureGlyph final : public CentreGlyph {
 public:
  explicit MainFigureGlyph(const Uses& app) : CentreGlyph(app, "ChakraGlyph", false) {}
};

class PartnerFigureGlyph final : public CentreGlyph {
 public:
  explicit PartnerFigureGlyph(const Uses& app) : CentreGlyph(app, "ChakraGlyphb", true) {}
};

}  // namespace cr
