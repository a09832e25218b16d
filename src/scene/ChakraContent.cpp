// The chakra cycle's scene objects: figure A's marker and the room pieces that swing with it.
#include "scene/BuildScene.h"

namespace cr {

void buildChakraContent(Platform& p, const AppConfig& c) {
  Scene& s = p.scene;
  // Figure A's chakra marker: a sprite that shows the glyph of the current direction.
  Node marker = s.create("Chakra");
  s.addSprite(marker);

  // The front room piece; with the head-mounted-display configuration, the thirteen others too,
  // as the faces and corners of a room around the figures.
  if (!s.find("roomF")) {
    Node f = s.create("roomF");
    f.setPosition({0, 1, 6});
  }
  if (c.hmd) {
    struct Piece {
      const char* name;
      Vector3 pos;
    };
    static const Piece kPieces[] = {
        {"roomB", {0, 1, -6}},    {"roomL", {-6, 1, 0}},     {"roomR", {6, 1, 0}},
        {"roomU", {0, 7, 0}},     {"roomD", {0, -5, 0}},     {"roomFLU", {-5, 6, 5}},
        {"roomFRU", {5, 6, 5}},   {"roomFLD", {-5, -4, 5}},  {"roomFRD", {5, -4, 5}},
        {"roomBLU", {-5, 6, -5}}, {"roomBRU", {5, 6, -5}},   {"roomBLD", {-5, -4, -5}},
        {"roomBRD", {5, -4, -5}},
    };
    for (const Piece& piece : kPieces)
      if (!s.find(piece.name)) s.create(piece.name).setPosition(piece.pos);
  }
}

}  // namespace cr
