// Figure B's main chakra marker. Shown only while both figures stand side by side.
#pragma once

#include "chakra/CentreMarker.h"
#include "chakra/CycleParts.h"

namespace cr {

class PartnerCentreMarker final : public CentreMarker {
 public:
  explicit PartnerCentreMarker(CycleParts& app) : CentreMarker(app, "Chakrab") {}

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
