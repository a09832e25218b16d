// Figure B's main chakra marker. Shown only while both figures stand side by side.
#pragma once

#include "chakra/CentreMarker.h"

namespace cr {

class PartnerCentreMarker final : public CentreMarker {
 public:
  explicit PartnerCentreMarker(App& app) : CentreMarker(app, "Chakrab") {}

  // Off unless the figure choice holds both figures; otherwise placed like figure A's marker.
  void changeChakra() override;
  void show();
  void hide();

  int oneIfMale = 0;  // set by the figure choice; nothing reads it
};

}  // namespace cr
