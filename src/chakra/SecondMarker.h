// The second chakra markers, one per figure: shown only for the ground, Up and Down.
// MainSecondMarker belongs to figure A, PartnerSecondMarker to figure B; they differ only in the figure.
#pragma once

#include "chakra/CentreMarker.h"
#include "platform/Component.h"

namespace cr {

class CentreCycle;

class SecondCentreMarker : public CentreMarker {
 public:
  // The collaborators it works with, bound by the App from its own.
  struct Uses : CentreMarker::Uses {
    template <class From>
    explicit Uses(From& s) : CentreMarker::Uses(s), cycle(s.cycle) {}
    CentreCycle& cycle;
  };

 protected:
  Uses app;

 public:
  // Placed when the visibility rule lets a second marker of this figure show; switched off otherwise.
  void changeChakra() override;

 protected:
  SecondCentreMarker(const Uses& app, std::string_view className, bool figureB)
      : CentreMarker(app, className), app(app), isB_(figureB) {}

 private:
  bool isB_;
};

class MainSecondMarker final : public SecondCentreMarker {
 public:
  explicit MainSecondMarker(const Uses& app) : SecondCentreMarker(app, "ChakraSpriteL", false) {}
};

class PartnerSecondMarker final : public SecondCentreMarker {
 public:
  explicit PartnerSecondMarker(const Uses& app) : SecondCentreMarker(app, "ChakraSpriteLb", true) {}
};

}  // namespace cr
