// The six parts of the chakra information panel, in two columns: on the left the location, idea
// and crystal text (InfoPanelLeftText, its shadow copy InfoPanelLeftShadow) with the crystal's picture
// (InfoPanelCrystal); on the right the title, closed and open descriptions and element (InfoPanelRightText,
// InfoPanelRightShadow) with the element's picture (InfoPanelElement). Each part starts hidden and is
// shown and hidden by making its own scene object active or inactive.
#pragma once

#include <string_view>

#include "app/Component.h"
#include "platform/Scene.h"

namespace cr {

class InfoPanelPart : public Component {
 public:
  void show() { object_.setActive(true); }
  void hide() { object_.setActive(false); }

  Node object_;

 protected:
  InfoPanelPart(App& app, std::string_view className) : Component(app, className) {}
};

// A text part; Chakra.changeChakraText writes the same string into a text and its shadow.
class InfoPanelText : public InfoPanelPart {
 public:
  void start() {
    object_ = gameObject();
    text_ = object_.text();
    hide();
  }
  Text text_;

 protected:
  using InfoPanelPart::InfoPanelPart;
};

// A picture part; Chakra.chooseCenter gives it the centre's picture.
class InfoPanelPicture : public InfoPanelPart {
 public:
  void start() {
    object_ = gameObject();
    image_ = object_.image();
    hide();
  }
  Image image_;

 protected:
  using InfoPanelPart::InfoPanelPart;
};

class InfoPanelLeftText final : public InfoPanelText {
 public:
  explicit InfoPanelLeftText(App& app) : InfoPanelText(app, "TextChakraL") {}
};
class InfoPanelLeftShadow final : public InfoPanelText {
 public:
  explicit InfoPanelLeftShadow(App& app) : InfoPanelText(app, "TextChakraLShadow") {}
};
class InfoPanelCrystal final : public InfoPanelPicture {
 public:
  explicit InfoPanelCrystal(App& app) : InfoPanelPicture(app, "SpriteCrystal") {}
};
class InfoPanelRightText final : public InfoPanelText {
 public:
  explicit InfoPanelRightText(App& app) : InfoPanelText(app, "TextChakraR") {}
};
class InfoPanelRightShadow final : public InfoPanelText {
 public:
  explicit InfoPanelRightShadow(App& app) : InfoPanelText(app, "TextChakraRShadow") {}
};
class InfoPanelElement final : public InfoPanelPicture {
 public:
  explicit InfoPanelElement(App& app) : InfoPanelPicture(app, "SpriteElement") {}
};

}  // namespace cr
