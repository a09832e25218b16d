// The fixed catalogue of the chakra cycle that the scene's content shares with the components:
// the seven centres (colour and texts) and the ten direction buttons (name, label, colours).
#pragma once

#include <array>
#include <string_view>

#include "platform/Colors.h"
#include "platform/Math.h"

namespace cr {

// One row of kCentres, filled by position. Seven of the eight fields are plain text pointers, so
// two texts in the wrong order still compile; the field order here must match the rows. The texts
// are string literals, which last for the whole program and are never freed. Fewer than seven rows
// would compile too, leaving null texts and a transparent colour.
struct CentreEntry {
  // Components run from 0 to 1; the rows write alpha as 1 because leaving it out would give 0.
  Colour colour;
  // The centre number is part of the text and has to agree with the row: kCentres[3] is centre 4
  // and reads HEART CHAKRA (4).
  const char* title;
  const char* closed;
  const char* open;
  // Holds bold and italic tags around the centre's name, so whatever shows it must interpret or
  // strip them. Long texts are split into adjacent literals, which join without a space, so the
  // first piece ends with its own, as after "between the base of".
  const char* location;  // chakraDescr2
  const char* idea;      // chakraDescr3
  const char* crystal;
  const char* element;
};

// Indexed by centre number - 1.
inline constexpr CentreEntry kCentres[7] = {
    {{1.0f, 0.12f, 0.12f, 1},
     "ROOT CHAKRA (1)",
     "You feel you are pushing against life.",
     "You have great coordination with the physical world.",
     "The <b><i>Muladhara,</i></b> located at the base of the spine.",
     "This chakra deals with survival basics.",
     "Red Jasper Cube",
     "Earth"},
    {{0.97f, 0.58f, 0.12f, 1},
     "SACRAL CHAKRA (2)",
     "You feel very alone.",
     "You feel a large sense of support from life.",
     "The <b><i>Swadhishthana,</i></b> located in the spine a little less than midway between the base of "
     "the spine and the area opposite the navel.",
     "Venus, like the Sacral chakra, connects us to our emotions, which are often subconscious or hidden.",
     "Carnelian Icosahedron",
     "Water"},
    {{0.99f, 0.93f, 0.12f, 1},
     "SOLAR PLEXUS CHAKRA (3)",
     "You feel a lack of personal and physical power.",
     "You have control and strength in your body.",
     "The <b><i>Manipura,</i></b> located in the spine at the point opposite the navel.",
     "Tuesday represents willpower and determination, strength and courage. It also relates to competition, "
     "productivity and effectiveness.",
     "Yellow Jade Tetrahedron",
     "Fire"},
    {{0.46f, 0.66f, 0.2f, 1},
     "HEART CHAKRA (4)",
     "You are closed emotionally and are over-intellectual.",
     "You have balanced intellect and emotions.",
     "The <b><i>Anahata,</i></b> located in the spine opposite the midpoint of the sternum bone.",
     "When the spiritual heart is awakened, signals are sent throughout the Universe.",
     "Green Aventurine Octahedron",
     "Air"},
    {{0.16f, 0.67f, 1.0f, 1},
     "THROAT CHAKRA (5)",
     "You have difficulty understanding and expressing ideas.",
     "You receive and express information well.",
     "The <b><i>Vishuddha Chakra,</i></b> located in the spine opposite the hollow of the throat.",
     "Jupiter and Mercury are the co-rulers of this chakra. Jupiter is big, Mercury is fast.",
     "Lapis Lazuli Sphere",
     "Communications Media"},
    {{0.3f, 0.31f, 0.64f, 1},
     "BROW CHAKRA (6)",
     "You are not open to multiple ways of seeing things.",
     "You daydream well and see things in many ways.",
     "The <b><i>Ajna Chakra</i></b>, located in the center of the brain at the pineal gland.",
     "The Brow, or 'third eye' chakra relates to one's inner vision, as well as knowledge and understanding "
     "of all kinds.",
     "Amethyst Dodecahedron",
     "SpaceTime"},
    {{0.58f, 0.15f, 0.56f, 1},
     "CROWN CHAKRA (7)",
     "Your life seems meaningless and you don't feel spirit.",
     "Your life has purpose and you connect to spirit.",
     "The <b><i>Sahasrara Chakra,</i></b> located at the crown of the head.",
     "So what is the best way to connect with this energy center? Meditation and silence.",
     "Clear Crystal Merkaba",
     "Intelligent Being"},
};

// One row of kDirectionButtons, also filled by position. The names are views of string literals,
// so a row owns no memory. The array is fixed at ten: an extra row does not compile, but a missing
// one leaves an empty row with number 0, the same as Up.
struct DirectionButtonRow {
  std::string_view className;  // also the name of the button's scene object
  std::string_view label;
  // Equals the row's index, without the offset of one that kCentres has: BtnRight is row 4 and
  // holds 4. Moving a row means renumbering it.
  int chakraNum;  // the awareness direction the button sets
  // Copied from Colors at compile time; highlighted is the same grey in every row.
  Colour normal, highlighted;
};

// Indexed by chakra number 0..9.
inline constexpr std::array<DirectionButtonRow, 10> kDirectionButtons{{
    {"BtnUp", "Up", 0, Colors::ColorUp, Colors::ColorUpLighter},
    {"BtnDown", "Down", 1, Colors::ColorDown, Colors::ColorDownLighter},
    {"BtnFront", "Front", 2, Colors::ColorFront, Colors::ColorFrontLighter},
    {"BtnBack", "Back", 3, Colors::ColorBack, Colors::ColorBackLighter},
    {"BtnRight", "Right", 4, Colors::ColorRight, Colors::ColorRightLighter},
    {"BtnLeft", "Left", 5, Colors::ColorLeft, Colors::ColorLeftLighter},
    {"BtnCenter", "Center", 6, Colors::ColorCenter, Colors::ColorCenterLighter},
    {"BtnScatter", "Scatter", 7, Colors::ColorScatter, Colors::ColorScatterLighter},
    {"BtnSelf", "Self", 8, Colors::ColorSelf, Colors::ColorSelfLighter},
    {"BtnOther", "Other", 9, Colors::ColorOthers, Colors::ColorOthersLighter},
}};

}  // namespace cr
