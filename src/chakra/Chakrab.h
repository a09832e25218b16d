// Figure B's main chakra marker. Shown only while both figures stand side by side.
#pragma once

#include "chakra/ChakraMarker.h"
#include "chakra/CycleParts.h"

namespace cr {

class Chakrab final : public ChakraMarker {
 public:
  explicit Chakrab(CycleParts& app) : ChakraMarker(app, "Chakrab") {}

  // Off unless the figure choice holds both figures; otherwise placed like figure A's marker.
  void changeChakra() override;
  void show();
  void hide();

  int oneIfMale = 0;  // set by the figure choice; nothing reads it
};

}  // namespace cr
