// Layout of the UI control models: layout rectangles in reference pixels of a 1920 x 1080 screen,
// scaled to the window. Pure arithmetic, tested without a window.
#pragma once

#include "platform/Math.h"
#include "platform/Scene.h"

namespace cr {

constexpr float kReferenceWidth = 1920.0f;
constexpr float kReferenceHeight = 1080.0f;

// The least canvas, in reference pixels, that the layout needs: the widest card (the introduction's)
// with a margin each side, and the reference height (the start page's band and pictures, the cards
// under the bar). A window narrower or shorter than the scale below would give draws the UI
// smaller, so that the canvas is never less than this.
constexpr float kMinCanvasWidth = 1600.0f;
constexpr float kMinCanvasHeight = kReferenceHeight;

// Window pixels per reference pixel: the geometric mean of the two axes' ratios, so a wide or tall
// window keeps the controls in proportion and 1280 x 720, 1920 x 1080 and 3840 x 2160 all read the
// same; but no more than leaves the canvas kMinCanvasWidth by kMinCanvasHeight, so a portrait or a
// very wide window still holds every card. Never zero, whatever the window size.
float uiScale(int windowWidth, int windowHeight);

// The size of a dropdown's letters, its value's and its list's, for its height in reference pixels:
// the controls' one body size (28) from a dropdown as tall as a bar button up, smaller below it.
float dropdownFontSize(float height);

// A placed rectangle in reference pixels, y up from the canvas's bottom edge, plus the scale its
// node and ancestors apply to what is drawn in it.
struct UiBox {
  float x = 0, y = 0, w = 0, h = 0;
  float scaleX = 1, scaleY = 1;  // product of the local scales on the way down
};

// Where a layout rectangle lands inside its parent's box: the anchors span a part of the parent,
// the size delta widens it, the pivot sits at the anchored position from the anchors' reference
// point, and the node's local scale shrinks or grows it about its pivot.
UiBox placeRect(const UiBox& parent, const RectData& r, Vector2 localScale);

// The box in window pixels with y down from the top edge, as Dear ImGui draws.
struct ScreenBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool contains(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};
ScreenBox toScreen(const UiBox& b, float scale, float windowHeight);

}  // namespace cr
