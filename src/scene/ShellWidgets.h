// The look of the shell's and the routines' controls: calm dark cards with light lettering, the
// same family as the view buttons. Defined in ShellContent.cpp.
#pragma once

#include <string_view>

#include "platform/Platform.h"

namespace cr::shellui {

constexpr Colour kInk{0.96f, 0.95f, 0.92f, 1};
constexpr Colour kCard{0.08f, 0.07f, 0.16f, 0.94f};
constexpr Colour kButton{0.10f, 0.10f, 0.16f, 0.72f};    // over the scene
constexpr Colour kVioletButton{0.24f, 0.20f, 0.42f, 1};  // on the white start page and the panels

// A button under `parent` (the canvas when empty) with its background and a centred label as its
// first child.
Node button(Platform& p, std::string_view name, Node parent, Vector2 anchor, Vector2 pos, Vector2 size,
            std::string_view label, float fontSize = 28, Colour colour = kButton);
// A text under `parent`.
TextData& text(Platform& p, std::string_view name, Node parent, Vector2 anchor, Vector2 pos, Vector2 size,
               std::string_view value, float fontSize, Colour colour = kInk);
// A plain picture (a card when no sprite is given).
ImageData& card(Platform& p, std::string_view name, Node parent, Vector2 anchor, Vector2 pos, Vector2 size,
                Colour colour = kCard);
// Makes `n` fill its parent.
void stretch(Node n);

}  // namespace cr::shellui
