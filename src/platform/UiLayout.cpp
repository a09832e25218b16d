/*
 * Places boxes from the canvas down: each placeRect result can serve as the next parent and
 * carries the accumulated scale, and toScreen flips a box into window pixels.
 */
#include "platform/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace cr {

float uiScale(int windowWidth, int windowHeight) {
  const float w = static_cast<float>(std::max(windowWidth, 1));
  const float h = static_cast<float>(std::max(windowHeight, 1));
  // A 1080 x 1920 window has a mean of 1, but 1080 / 1600 = 0.675 is smaller and wins.
  return std::min({std::sqrt((w / kReferenceWidth) * (h / kReferenceHeight)), w / kMinCanvasWidth,
                   h / kMinCanvasHeight});
}

float dropdownFontSize(float height) { return std::clamp(height * (28.0f / 60.0f), 14.0f, 28.0f); }

UiBox placeRect(const UiBox& parent, const RectData& r, Vector2 localScale) {
  // The parent's own scale applies to everything inside it: offsets and sizes in reference pixels
  // grow with it, spans of the parent's box are already scaled.
  const float ax0 = parent.x + r.anchorMin.x * parent.w, ax1 = parent.x + r.anchorMax.x * parent.w;
  const float ay0 = parent.y + r.anchorMin.y * parent.h, ay1 = parent.y + r.anchorMax.y * parent.h;
  float w = (ax1 - ax0) + r.sizeDelta.x * parent.scaleX;
  float h = (ay1 - ay0) + r.sizeDelta.y * parent.scaleY;
  const float px = ax0 + (ax1 - ax0) * r.pivot.x + r.anchoredPosition.x * parent.scaleX;
  const float py = ay0 + (ay1 - ay0) * r.pivot.y + r.anchoredPosition.y * parent.scaleY;
  // Scaled only after px and py are found, so the pivot point stays put.
  w *= localScale.x;
  h *= localScale.y;
  UiBox b;
  b.x = px - r.pivot.x * w;
  b.y = py - r.pivot.y * h;
  b.w = w;
  b.h = h;
  b.scaleX = parent.scaleX * localScale.x;
  b.scaleY = parent.scaleY * localScale.y;
  // A negative size is turned round to cover the same span: x 10, w -4 becomes x 6, w 4.
  if (b.w < 0) {
    b.x += b.w;
    b.w = -b.w;
  }
  if (b.h < 0) {
    b.y += b.h;
    b.h = -b.h;
  }
  return b;
}

ScreenBox toScreen(const UiBox& b, float scale, float windowHeight) {
  // The top edge, b.y + b.h, becomes the smaller y0.
  return {b.x * scale, windowHeight - (b.y + b.h) * scale, (b.x + b.w) * scale, windowHeight - b.y * scale};
}

}  // namespace cr
