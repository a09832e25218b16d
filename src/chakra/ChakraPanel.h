// The six parts of the chakra information panel, in two columns: on the left the location, idea
// and crystal text (TextChakraL, its shadow copy TextChakraLShadow) with the crystal's picture
// (SpriteCrystal); on the right the title, closed and open descriptions and element (TextChakraR,
// TextChakraRShadow) with the element's picture (SpriteElement). Each part starts hidden and is
// shown and hidden by making its own scene object active or inactive.
#pragma once

#include <string_view>

#include "chakra/CycleParts.h"
#include "platform/Scene.h"

namespace cr {

class ChakraPanelPart : public CycleComponent {
 public:
  void show() { myObject.setActive(true); }
  void hide() { myObject.setActive(false); }

  Node myObject;

 protected:
  ChakraPanelPart(CycleParts& app, std::string_view className) : CycleComponent(app, className) {}
};

// A text part; Chakra.changeChakraText writes the same string into a text and its shadow.
class ChakraPanelText : public ChakraPanelPart {
 public:
  void start() {
    myObject = gameObject();
    myText = myObject.text();
    hide();
  }
  Text myText;

 protected:
  using ChakraPanelPart::ChakraPanelPart;
};

// A picture part; Chakra.chooseCenter gives it the centre's picture.
class ChakraPanelPicture : public ChakraPanelPart {
 public:
  void start() {
    myObject = gameObject();
    myImage = myObject.image();
    hide();
  }
  Image myImage;

 protected:
  using ChakraPanelPart::ChakraPanelPart;
};

class TextChakraL final : public ChakraPanelText {
 public:
  explicit TextChakraL(CycleParts& app) : ChakraPanelText(app, "TextChakraL") {}
};
class TextChakraLShadow final : public ChakraPanelText {
 public:
  explicit TextChakraLShadow(CycleParts& app) : ChakraPanelText(app, "TextChakraLShadow") {}
};
class SpriteCrystal final : public ChakraPanelPicture {
 public:
  explicit SpriteCrystal(CycleParts& app) : ChakraPanelPicture(app, "SpriteCrystal") {}
};
class TextChakraR final : public ChakraPanelText {
 public:
  explicit TextChakraR(CycleParts& app) : ChakraPanelText(app, "TextChakraR") {}
};
class TextChakraRShadow final : public ChakraPanelText {
 public:
  explicit TextChakraRShadow(CycleParts& app) : ChakraPanelText(app, "TextChakraRShadow") {}
};
class SpriteElement final : public ChakraPanelPicture {
 public:
  explicit SpriteElement(CycleParts& app) : ChakraPanelPicture(app, "SpriteElement") {}
};

}  // namespace cr
