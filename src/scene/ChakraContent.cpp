// The chakra cycle's scene objects: the four chakra markers, the two centre glyphs and the chakra
// light in the room; the room pieces that swing with the markers; and on the canvas the direction
// buttons, the introduction's centre and tour buttons and the two-column information panel.
#include "platform/ChakraCatalogue.h"
#include "scene/BuildScene.h"

namespace cr {

namespace {

constexpr Colour kDarkInk{0.08f, 0.08f, 0.1f, 1};
constexpr Colour kWhite{1, 1, 1, 1};

// Ink that reads on a button of this colour: dark on light colours, white on dark ones.
Colour inkOn(Colour background) {
  const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luminance > 0.55f ? kDarkInk : kWhite;
}

// A button whose background image takes the button's colours, in the colours given.
Node colouredButton(Platform& p, std::string_view name, Vector2 anchor, Vector2 pos, Vector2 size,
                    Colour normal, Colour highlighted) {
  Node n = uiNode(p, name, {}, anchor, pos, size);
  ButtonData& b = p.scene.addButton(n);
  b.colours.normal = normal;
  b.colours.highlighted = highlighted;
  p.scene.addImage(n);
  return n;
}

TextData& label(Platform& p, Node button, std::string_view name, std::string_view text, Vector2 pos,
                Vector2 size, float fontSize, Colour ink) {
  Node n = uiNode(p, name, button, {0.5f, 0.5f}, pos, size);
  TextData& t = p.scene.addText(n, text);
  t.fontSize = fontSize;
  t.colour = ink;
  return t;
}

void markersAndGlyphs(Platform& p) {
  Scene& s = p.scene;
  // Figure A's main marker, then figure B's and the two second markers. They take their scale,
  // place, colour and glyph each frame from the cycle.
  for (const char* name : {"Chakra", "Chakrab", "ChakraSpriteL", "ChakraSpriteLb"}) {
    Node marker = s.create(name);
    s.addSprite(marker).visible = false;
  }
  // The centre glyphs stand before the figures, facing the camera on the +z side.
  for (const char* name : {"ChakraGlyph", "ChakraGlyphb"}) {
    Node glyph = s.create(name);
    glyph.setLocalScale({0.12f, 0.12f, 0.12f});
    glyph.setEulerAngles({0, 180, 0});
    s.addSprite(glyph).visible = false;
  }
  // A small warm light that circles the figures; its component sets its colour and reach.
  Node light = s.create("ChakraLight");
  light.setPosition({0.5f, 0, 0});
  s.addLight(light, LightKind::Point);
}

void roomPieces(Platform& p, const SceneConfig& c) {
  Scene& s = p.scene;
  // The front room piece; with the head-mounted-display configuration the thirteen others too, as
  // the faces and corners of a room around the figures.
  if (!s.find("roomF")) s.create("roomF").setPosition({0, 1, 6});
  if (!c.hmd) return;
  struct Piece {
    const char* name;
    Vector3 pos;
  };
  static const Piece kPieces[] = {
      {"roomB", {0, 1, -6}},    {"roomL", {-6, 1, 0}},    {"roomR", {6, 1, 0}},    {"roomU", {0, 7, 0}},
      {"roomD", {0, -5, 0}},    {"roomFLU", {-5, 6, 5}},  {"roomFRU", {5, 6, 5}},  {"roomFLD", {-5, -4, 5}},
      {"roomFRD", {5, -4, 5}},  {"roomBLU", {-5, 6, -5}}, {"roomBRU", {5, 6, -5}}, {"roomBLD", {-5, -4, -5}},
      {"roomBRD", {5, -4, -5}},
  };
  for (const Piece& piece : kPieces)
    if (!s.find(piece.name)) s.create(piece.name).setPosition(piece.pos);
}

// A calm row along the bottom edge, in the order the cycle shows them. Child 0 is the direction's
// glyph, child 1 its label (the text the buttons colour). Their components hide them at start-up.
void directionButtons(Platform& p) {
  static constexpr int kRowOrder[10] = {0, 1, 2, 3, 5, 4, 6, 7, 8, 9};  // Left stands before Right
  static constexpr char kGlyphs[10][7] = {"glyphU", "glyphD", "glyphF", "glyphB", "glyphR",
                                          "glyphL", "glyphC", "glyphS", "glyphM", "glyphO"};
  constexpr float kWidth = 150, kHeight = 116, kGap = 22;
  const float first = -4.5f * (kWidth + kGap);
  for (int slot = 0; slot < 10; ++slot) {
    const DirectionButtonRow& row = kDirectionButtons[kRowOrder[slot]];
    const Colour ink = inkOn(row.normal);
    Node b = colouredButton(p, row.className, {0.5f, 0}, {first + slot * (kWidth + kGap), 86},
                            {kWidth, kHeight}, row.normal, row.highlighted);
    Node icon = uiNode(p, "Glyph", b, {0.5f, 0.5f}, {0, 16}, {56, 56});
    p.scene.addImage(icon, p.resources.sprite(kGlyphs[row.chakraNum])).colour = ink;
    label(p, b, "Label", row.label, {0, -36}, {kWidth - 8, 36}, 26, ink);
  }
}

// The introduction's centre buttons, each in its centre's colour, in a row under the introduction
// panel with the two tour buttons below them. The introduction shows and hides them.
void introductionButtons(Platform& p) {
  static constexpr const char* kNames[7] = {"btnC1", "btnC2", "btnC3", "btnC4", "btnC5", "btnC6", "btnC7"};
  static constexpr const char* kLabels[7] = {"1  Root",   "2  Sacral", "3  Solar Plexus", "4  Heart",
                                             "5  Throat", "6  Brow",   "7  Crown"};
  constexpr float kWidth = 214, kHeight = 84, kGap = 16;
  const float first = -3.0f * (kWidth + kGap);
  for (int i = 0; i < 7; ++i) {
    const Colour colour = kCentres[i].colour;
    Node b = colouredButton(p, kNames[i], {0.5f, 0}, {first + i * (kWidth + kGap), 262}, {kWidth, kHeight},
                            colour, Colour::lerp(colour, kWhite, 0.35f));
    label(p, b, "Label", kLabels[i], {}, {kWidth - 12, kHeight - 8}, 28, inkOn(colour));
    b.setActive(false);
  }
  constexpr Colour kTour{0.24f, 0.2f, 0.42f, 1};
  const struct {
    const char* name;
    const char* text;
    float x;
  } kTours[2] = {{"btnCTour", "Random Tour", -170}, {"btnCTourL", "Grand Tour", 170}};
  for (const auto& tour : kTours) {
    Node b = colouredButton(p, tour.name, {0.5f, 0}, {tour.x, 150}, {310, 80}, kTour,
                            Colour::lerp(kTour, kWhite, 0.3f));
    label(p, b, "Label", tour.text, {}, {298, 72}, 30, kWhite);
    b.setActive(false);
  }
}

// Two readable columns over the introduction's background, one on each side of the middle: a text
// drawn over its shadow copy, and the picture beside it on the inner side. They stay below the
// controls at the top of the screen and above the "next" button. The walk after the introduction
// shows one column at a time; the head-mounted display shows both.
void informationPanel(Platform& p) {
  constexpr float kTextWidth = 520, kTextHeight = 540, kPicture = 200, kGap = 20;
  constexpr float kTop = 730;  // reference pixels from the bottom edge
  constexpr Vector2 kShadowOffset{3, -3};
  struct Column {
    const char* shadow;
    const char* text;
    const char* picture;
    float textLeft, pictureLeft;  // from the left edge of the 1920-pixel layout
  };
  const Column kColumns[2] = {
      {"TextChakraLShadow", "TextChakraL", "SpriteCrystal", 200, 200 + kTextWidth + kGap},
      {"TextChakraRShadow", "TextChakraR", "SpriteElement", 1920 - 200 - kTextWidth,
       1920 - 200 - kTextWidth - kGap - kPicture},
  };
  const Vector2 bottomCentre{0.5f, 0};
  for (const Column& col : kColumns) {
    const Vector2 textAt{col.textLeft + kTextWidth / 2 - 960, kTop - kTextHeight / 2};
    Node shadow = uiNode(p, col.shadow, {}, bottomCentre,
                         {textAt.x + kShadowOffset.x, textAt.y + kShadowOffset.y}, {kTextWidth, kTextHeight});
    TextData& st = p.scene.addText(shadow, "");
    st.fontSize = 29;
    st.align = TextAlign::TopLeft;
    st.colour = {0, 0, 0, 0.75f};

    Node text = uiNode(p, col.text, {}, bottomCentre, textAt, {kTextWidth, kTextHeight});
    TextData& t = p.scene.addText(text, "");
    t.fontSize = 29;
    t.align = TextAlign::TopLeft;
    t.colour = kWhite;

    Node picture = uiNode(p, col.picture, {}, bottomCentre,
                          {col.pictureLeft + kPicture / 2 - 960, kTop - kPicture / 2}, {kPicture, kPicture});
    p.scene.addImage(picture);
  }
}

}  // namespace

void buildChakraContent(Platform& p, const SceneConfig& c) {
  markersAndGlyphs(p);
  roomPieces(p, c);
  directionButtons(p);
  introductionButtons(p);
  informationPanel(p);
}

}  // namespace cr
