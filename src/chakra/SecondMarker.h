// The second chakra markers, one per figure: shown only for the ground, Up and Down.
// MainSecondMarker belongs to figure A, PartnerSecondMarker to figure B; they differ only in the figure.
#pragma once

#include "chakra/CentreMarker.h"

namespace cr {

class SecondCentreMarker : public CentreMarker {
 public:
  // Placed when the visibility rule lets a second marker of this figure show; switched off otherwise.
  void changeChakra() override;

 protected:
  SecondCentreMarker(App& app, std::string_view className, bool figureB)
      : CentreMarker(app, className), isB_(figureB) {}

 private:
  bool isB_;
};

class MainSecondMarker final : public SecondCentreMarker {
 public:
  explicit MainSecondMarker(App& app) : SecondCentreMarker(app, "ChakraSpriteL", false) {}
};

class PartnerSecondMarker final : public SecondCentreMarker {
 public:
  explicit PartnerSecondMarker(App& app) : SecondCentreMarker(app, "ChakraSpriteLb", true) {}
};

}  // namespace cr
