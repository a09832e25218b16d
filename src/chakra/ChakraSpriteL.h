// The second chakra markers, one per figure: shown only for the ground, Up and Down.
// ChakraSpriteL belongs to figure A, ChakraSpriteLb to figure B; they differ only in the figure.
#pragma once

#include "chakra/ChakraMarker.h"
#include "chakra/CycleParts.h"

namespace cr {

class SecondChakraMarker : public ChakraMarker {
 public:
  // Placed when the visibility rule lets a second marker of this figure show; switched off otherwise.
  void changeChakra() override;

 protected:
  SecondChakraMarker(CycleParts& app, std::string_view className, bool figureB)
      : ChakraMarker(app, className), isB_(figureB) {}

 private:
  bool isB_;
};

class ChakraSpriteL final : public SecondChakraMarker {
 public:
  explicit ChakraSpriteL(CycleParts& app) : SecondChakraMarker(app, "ChakraSpriteL", false) {}
};

class ChakraSpriteLb final : public SecondChakraMarker {
 public:
  explicit ChakraSpriteLb(CycleParts& app) : SecondChakraMarker(app, "ChakraSpriteLb", true) {}
};

}  // namespace cr
