// Figure B's main chakra marker. Shown only while both figures stand side by side.
#pragma once

#include "chakra/CentreMarker.h"
#include "platform/Component.h"

namespace cr {

class CentreCycle;
class FigureChoice;

class PartnerCentreMarker final : public CentreMarker {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : CentreMarker::Uses {
    template <class From>
    explicit Uses(From& s) : CentreMarker::Uses(s), figureChoice(s.figureChoice), cycle(s.cycle) {}
    FigureChoice& figureChoice;
    CentreCycle& cycle;
  };

 protected:
  Uses app;

 public:
  explicit PartnerCentreMarker(const Uses& app) : CentreMarker(app, "Chakrab"), app(app) {}

  // Off unless the figure choice holds both figures; otherwise placed like figure A's marker.
  void changeChakra() override;
  void show();
  void hide();

  // Set by the figure choice; nothing reads it.
  void setFigureMale(bool male) { oneIfMale = male ? 1 : 0; }

 private:
  int oneIfMale = 0;
};

}  // namespace cr
