// The chakra cycle's scene objects: the four chakra markers, the two centre glyphs and the chakra
// light in the room; the room pieces that swing with the markers; and on the canvas the direction
// buttons, the introduction's centre and tour buttons and the two-column information panel.
#include <algorithm>
#include <vector>

#include "platform/ChakraCatalogue.h"
#include "platform/UiKey.h"
#include "scene/BuildScene.h"
#include "scene/ShellWidgets.h"

namespace cr {

namespace {

constexpr Colour kWhite{1, 1, 1, 1};

Colour mul(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// The introduction's centre and tour buttons and the information panel lie on its card, which
// keeps to the middle of the canvas whatever the window's shape: they are anchored there, with
// heights given from the bottom of the 1080-high layout less kMiddle.
constexpr Vector2 kOnCard{0.5f, 0.5f};
constexpr float kMiddle = 540;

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

// The direction's own colour, softened for the buttons: pulled a third of the way to a warm grey,
// with the palette's extremes (pure white, black) and its one shared colour (Left and Right are the
// same orange) moved apart, so each button keeps a colour of its own that still reads as its
// direction's.
Colour directionAccent(int chakraNum, Colour palette) {
  constexpr Colour kGrey{0.62f, 0.6f, 0.58f, 1};
  switch (chakraNum) {
    case 0:  // Up: white
      return {0.93f, 0.91f, 0.84f, 1};
    case 3:  // Back: black
      return {0.56f, 0.55f, 0.66f, 1};
    case 4:  // Right: the orange, towards yellow
      palette = Colour::lerp(palette, {1.0f, 0.85f, 0.3f, 1}, 0.35f);
      break;
    case 5:  // Left: the orange, towards red
      palette = Colour::lerp(palette, {0.9f, 0.3f, 0.25f, 1}, 0.3f);
      break;
    default:
      break;
  }
  return Colour::lerp(palette, kGrey, 0.33f);
}

// The accent lightened, where it must be, until it reads at 4.5 : 1 (with a margin) on its tile,
// the tile drawn `opacity` opaque over the darkest and over a dim part of the room.
Colour readableOn(Colour accent, Colour tile, float opacity) {
  constexpr float kLeast = 4.7f;
  auto over = [&](float room) {
    auto mix = [&](float c) { return c * opacity + room * (1 - opacity); };
    return Colour{mix(tile.r), mix(tile.g), mix(tile.b), 1};
  };
  Colour c = accent;
  for (int step = 0; step < 20 && std::min(contrastRatio(c, over(0)), contrastRatio(c, over(0.25f))) < kLeast;
       ++step)
    c = Colour::lerp(c, {1, 1, 1, 1}, 0.12f);
  return c;
}

// The keys that press a direction button while it is offered: the arrows and W, A, S, D for the
// four that have one (the stick and the controller's pad arrive as the arrows).
std::vector<UiKey> arrowKeys(int chakraNum) {
  switch (chakraNum) {
    case 0:
      return {UiKey::Up, UiKey::W};
    case 1:
      return {UiKey::Down, UiKey::S};
    case 4:
      return {UiKey::Right, UiKey::D};
    case 5:
      return {UiKey::Left, UiKey::A};
    default:
      return {};
  }
}

// Along the bottom, above the caption's band and clear of the edges: five pairs, one for each
// axis (Up / Down, Front / Back, Left / Right, Center / Scatter, Self / Other), each button a dark
// tile with its direction's symbol in its softened colour and its full word in light ink. The tile's own picture
// mutes the direction's colour the buttons take when shown. Child 0 is the symbol, child 1 the
// word (the text the buttons colour). Their components hide them at start-up. While they are
// offered they stay shown when the other controls rest.
void directionButtons(Platform& p) {
  static constexpr int kPairs[5][2] = {{0, 1}, {2, 3}, {5, 4}, {6, 7}, {8, 9}};  // Left stands before Right
  static constexpr char kGlyphs[10][7] = {"glyphU", "glyphD", "glyphF", "glyphB", "glyphR",
                                          "glyphL", "glyphC", "glyphS", "glyphM", "glyphO"};
  constexpr float kWidth = 156, kHeight = 64, kInnerGap = 10, kPairGap = 44, kY = 196;
  constexpr float kPair = 2 * kWidth + kInnerGap;
  const float first = -2.0f * (kPair + kPairGap) - kPair * 0.5f + kWidth * 0.5f;
  constexpr Colour kMute{0.32f, 0.31f, 0.36f, 0.66f};  // times the direction's colour: a dark tile
  constexpr Colour kWordInk{0.94f, 0.93f, 0.9f, 1};    // the words in one light ink; the symbols in colour
  // The UI lays the row out, in one line or, in a narrow window, two.
  UiFlow flow;
  flow.button = {kWidth, kHeight};
  flow.centreY = kY;
  flow.gap = kInnerGap;
  flow.unitGap = kPairGap;
  for (int pair = 0; pair < 5; ++pair) {
    flow.units.emplace_back();
    for (int side = 0; side < 2; ++side) {
      const DirectionButtonRow& row = kDirectionButtons[kPairs[pair][side]];
      const Colour tile = mul(row.normal, kMute);
      const Colour accent = readableOn(directionAccent(row.chakraNum, row.normal), tile, tile.a);
      const float x = first + static_cast<float>(pair) * (kPair + kPairGap) +
                      static_cast<float>(side) * (kWidth + kInnerGap);
      Node b = colouredButton(p, row.className, {0.5f, 0}, {x, kY}, {kWidth, kHeight}, row.normal,
                              row.highlighted);
      b.button().data()->shortcuts = arrowKeys(row.chakraNum);
      b.image().setColour(kMute);
      p.ui.staysShownAtRest(b);  // part of the practice while offered: they never fade with the bar
      Node icon = uiNode(p, "Glyph", b, {0, 0.5f}, {34, 0}, {34, 34});
      p.scene.addImage(icon, p.resources.sprite(kGlyphs[row.chakraNum])).colour = accent;
      TextData& word = label(p, b, "Label", row.label, {22, 0}, {kWidth - 62, kHeight - 12}, shellui::kControlPx, kWordInk);
      word.align = TextAlign::Left;
      flow.units.back().push_back(b.data());
    }
  }
  p.ui.addFlow(std::move(flow));
}

// The introduction's centre buttons, each in its centre's colour deepened so one light ink reads
// on all seven, in a row inside the introduction's panel (1456 of its 1560 reference pixels) with
// the two tour buttons below them. The introduction shows and hides them.
void introductionButtons(Platform& p) {
  static constexpr const char* kNames[7] = {"btnC1", "btnC2", "btnC3", "btnC4", "btnC5", "btnC6", "btnC7"};
  static constexpr const char* kLabels[7] = {"1  Root",   "2  Sacral", "3  Solar Plexus", "4  Heart",
                                             "5  Throat", "6  Brow",   "7  Crown"};
  constexpr float kWidth = 196, kHeight = 84, kGap = 14;
  constexpr Colour kDeep{0.07f, 0.06f, 0.14f, 1};
  const float first = -3.0f * (kWidth + kGap);
  for (int i = 0; i < 7; ++i) {
    const Colour colour = Colour::lerp(kCentres[i].colour, kDeep, 0.55f);
    Node b = colouredButton(p, kNames[i], kOnCard, {first + i * (kWidth + kGap), 262 - kMiddle}, {kWidth, kHeight},
                            colour, Colour::lerp(colour, kWhite, 0.18f));
    label(p, b, "Label", kLabels[i], {}, {kWidth - 12, kHeight - 8}, shellui::kControlPx, kWhite);
    b.setActive(false);
  }
  constexpr Colour kTour{0.24f, 0.2f, 0.42f, 1};
  const struct {
    const char* name;
    const char* text;
    float x;
  } kTours[2] = {{"btnCTour", "Random Tour", -170}, {"btnCTourL", "Grand Tour", 170}};
  for (const auto& tour : kTours) {
    Node b = colouredButton(p, tour.name, kOnCard, {tour.x, 150 - kMiddle}, {310, 80}, kTour,
                            Colour::lerp(kTour, kWhite, 0.3f));
    label(p, b, "Label", tour.text, {}, {298, 72}, shellui::kControlPx, kWhite);
    b.setActive(false);
  }
}

// The information panel over the introduction's background. The walk after the introduction
// shows one half at a time, so each half takes the whole card: its text on the left, its picture
// beside it on the right, balanced about the middle. The head-mounted display shows both halves at
// once, one on each side. The texts draw their own soft shadow; the shadow copies carry the same
// text unseen.
void informationPanel(Platform& p, bool bothAtOnce) {
  constexpr float kTop = 760 - kMiddle;  // reference pixels from the middle, under the bar
  struct Column {
    const char* shadow;
    const char* text;
    const char* picture;
  };
  const Column kColumns[2] = {{"TextChakraLShadow", "TextChakraL", "SpriteCrystal"},
                              {"TextChakraRShadow", "TextChakraR", "SpriteElement"}};
  const Vector2 onCard = kOnCard;
  for (int i = 0; i < 2; ++i) {
    const Column& col = kColumns[i];
    // Centre x of the text and the picture from the middle of the layout.
    float textWidth = 760, picture = 300, textX = -190, pictureX = 420;
    if (bothAtOnce) {
      textWidth = 520, picture = 200;
      const float side = i == 0 ? -1.0f : 1.0f;
      textX = side * (960 - 200 - textWidth / 2);
      pictureX = side * (960 - 200 - textWidth - 20 - picture / 2);
    }
    const float textHeight = 560;
    const Vector2 textAt{textX, kTop - textHeight / 2};
    Node shadow = uiNode(p, col.shadow, {}, onCard, textAt, {textWidth, textHeight});
    TextData& st = p.scene.addText(shadow, "");
    st.fontSize = 31;
    st.align = TextAlign::TopLeft;
    st.colour = {0, 0, 0, 0};

    Node text = uiNode(p, col.text, {}, onCard, textAt, {textWidth, textHeight});
    TextData& t = p.scene.addText(text, "");
    t.fontSize = 31;
    t.align = TextAlign::TopLeft;
    t.colour = kWhite;
    t.shadow = true;

    Node pic =
        uiNode(p, col.picture, {}, onCard, {pictureX, kTop - 40 - picture / 2}, {picture, picture});
    p.scene.addImage(pic);
  }
}

}  // namespace

void buildChakraContent(Platform& p, const SceneConfig& c) {
  markersAndGlyphs(p);
  roomPieces(p, c);
  directionButtons(p);
  introductionButtons(p);
  informationPanel(p, c.hmd);
}

}  // namespace cr
