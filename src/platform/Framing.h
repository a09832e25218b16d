// How the picture is framed around the figures: the lens the renderer projects with.
//
// The camera rig stands where the camera component puts it (its height follows the chosen centre,
// its tilt and distance follow the posture) and the trace shows those values unchanged. What is
// chosen here is only how that view is presented: the vertical field of view and an off-centre lens
// shift, so that every figure shown is seen whole, in the middle of the picture between the top
// toolbar and the caption band, whatever its posture and wherever the rig stands.
//
// The figures are the skinned drawables with a whole skeleton that are drawn (visible, active) and
// near the camera; their
// bones, padded by the body around them, give the box that is framed. The lens eases towards its
// goal at the pace of a slow breath, so a raised arm or a second figure arriving widens the view
// gently instead of cutting.
//
// A card the figures should give way to (the options, beside the figures) may be named as an area
// of the picture: when the framed figures would lie under it, they are framed instead in the widest
// strip of the picture beside it, and the lens moves there quickly, and back when it closes.
#pragma once

#include "platform/Math.h"

namespace cr {

class Scene;

struct Lens {
  float fovY = 45;  // vertical field of view, degrees
  Vector2 shift{};  // added to the projected point in normalised device units (-1..1 across)
};

// Where in the picture the figures go, as fractions of its height from the bottom.
struct FrameBand {
  static constexpr float bottom = 0.17f;  // above the captions
  static constexpr float top = 0.88f;     // below the toolbar
  static constexpr float fill = 0.76f;    // most of the band's height a figure takes
  static constexpr float fillWidth = 0.80f;
};

// The box around the shown figures as seen from the camera, in tangent units (x right / depth,
// y up / depth); empty when no figure is in front of the camera.
struct FigureExtent {
  bool empty = true;
  float left = 0, right = 0, bottom = 0, top = 0;
};
FigureExtent figureExtent(const Scene& scene, Vector3 camPos, Quaternion camRot);

// A part of the picture, in fractions of its width from the left and of its height from the bottom.
struct PictureArea {
  float left = 0, right = 0, bottom = 0, top = 0;
  bool empty() const { return !(right > left && top > bottom); }
};

// The lens that frames `e` for a picture of `aspect` (width / height), given the scene camera's
// own field of view; clear of `giveWayTo` where the strip beside it is wide enough to hold them.
Lens framedLens(const FigureExtent& e, float sceneFovY, float aspect, const PictureArea& giveWayTo = {});

// The lens of one drawn frame, eased from the last one. One per picture being drawn.
class Framing {
 public:
  Lens update(const Scene& scene, Vector3 camPos, Quaternion camRot, float sceneFovY, float aspect,
              double seconds, const PictureArea& giveWayTo = {});

 private:
  Lens lens_;
  double last_ = 0;
  bool started_ = false;
  bool gaveWay_ = false;  // the last goal was framed beside the area given way to
  float quick_ = 0;       // seconds left of the quick move after the figures gave way or came back
};

}  // namespace cr
