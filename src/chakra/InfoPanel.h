// The six parts of the chakra information panel, in two columns: on the left the location, idea
// and crystal text (InfoPanelLeftText, its shadow copy InfoPanelLeftShadow) with the crystal's picture
// (InfoPanelCrystal); on the right the title, closed and open descriptions and element (InfoPanelRightText,
// InfoPanelRightShadow) with the element's picture (InfoPanelElement). Each part starts hidden and is
// shown and hidden by making its own scene object active or inactive.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Scene.h"

namespace cr {

class InfoPanelPart : public Component {
 public:
  void show() { object_.setActive(true); }
  void hide() { object_.setActive(false); }

 protected:
  InfoPanelPart(const Uses& app, std::string_view className) : Component(app, className) {}
  Node object_;
};

// A text part; Chakra.changeChakraText writes the same string into a text and its shadow.
class InfoPanelText : public InfoPanelPart {
 public:
  void start() {
    object_ = gameObject();
    text_ = object_.text();
    hide();
  }
  void setText(std::string_view text) const { text_.setText(text); }
  std::string text() const { return text_.text(); }

 protected:
  using InfoPanelPart::InfoPanelPart;

 private:
  Text text_;
};

// A picture part; Chakra.chooseCenter gives it the centre's picture.
class InfoPanelPicture : public InfoPanelPart {
 public:
  void start() {
    object_ = gameObject();
    image_ = object_.image();
    hide();
  }
  void setPicture(const Sprite& picture) const { image_.setSprite(picture); }
  Sprite picture() const { return image_.sprite(); }

 protected:
  using InfoPanelPart::InfoPanelPart;

 private:
  Image image_;
};

class InfoPanelLeftText final : public InfoPanelText {
 public:
  explicit InfoPanelLeftText(const Uses& app) : InfoPanelText(app, "TextChakraL") {}
};
class InfoPanelLeftShadow final : public InfoPanelText {
 public:
  explicit InfoPanelLeftShadow(const Uses& app) : InfoPanelText(app, "TextChakraLShadow") {}
};
class InfoPanelCrystal final : public InfoPanelPicture {
 public:
  explicit InfoPanelCrystal(const Uses& app) : InfoPanelPicture(app, "SpriteCrystal") {}
};
class InfoPanelRightText final : public InfoPanelText {
 public:
  explicit InfoPanelRightText(const Uses& app) : InfoPanelText(app, "TextChakraR") {}
};
class InfoPanelRightShadow final : public InfoPanelText {
 public:
  explicit InfoPanelRightShadow(const Uses& app) : InfoPanelText(app, "TextChakraRShadow") {}
};
class InfoPanelElement final : public InfoPanelPicture {
 public:
  explicit InfoPanelElement(const Uses& app) : InfoPanelPicture(app, "SpriteElement") {}
};

}  // namespace cr
