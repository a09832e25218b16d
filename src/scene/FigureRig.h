// The rig of one human figure: the node hierarchy its driver finds by child index, the bones its
// clips move by name, and the mesh nodes its bodies are drawn on.
//
// The figure is 1.8 units tall, stands on y = 0 facing +z, and its rest pose is standing with the
// arms hanging (hips at y 0.95, head bone at 1.62, crown of the head near 1.8; the crown centre the
// driver derives from head and neck lies near 1.96).
//
//   <figure>                       the figure's own object; its animator goes here
//     0 Armature
//       0 Root
//         0 Hips                   the skeleton's root bone
//           0 ChakraMarker         the built-in chakra marker
//           1 LeftUpLeg            0 LeftLeg (knee)   0 LeftFoot   0 LeftToeBase (ball)   0 LeftToeEnd
//           2 RightUpLeg           0 RightLeg (knee)  0 RightFoot  0 RightToeBase (ball)  0 RightToeEnd
//           3 Spine
//             0 Spine1
//               0 LeftShoulder     0 LeftArm   0 LeftForeArm   0 LeftHand   0 LeftHandEnd
//               1 RightShoulder    0 RightArm  0 RightForeArm  0 RightHand  0 RightHandEnd
//               2 Spine2           the neck's base
//                 0 Head
//                   0 Hair         mesh
//                   1 LeftEye      mesh
//                   2 RightEye     mesh
//                   3 HeadTop
//     1 Attachments                things carried with the figure (empty)
//     2 MaleBody  3 MalePants  4 MaleShirt  5 Shoes  6 FemaleBody  7 FemalePants  8 FemaleShirt
//     9 Scalp                      the body meshes (drawables with no geometry until bodies are added)
//
// The shoulders hang from Spine1 before Spine2 because the driver finds the neck's base as Spine1's
// child 2. Names are stable: clips and bodies refer to them.
#pragma once

#include <array>
#include <string_view>

#include "platform/Platform.h"

namespace cr {

// Every bone a clip may move, parents before children.
inline constexpr std::array<std::string_view, 26> kFigureBones{
    "Hips",      "LeftUpLeg",    "LeftLeg",      "LeftFoot",    "LeftToeBase",   "LeftToeEnd", "RightUpLeg",
    "RightLeg",  "RightFoot",    "RightToeBase", "RightToeEnd", "Spine",         "Spine1",     "LeftShoulder",
    "LeftArm",   "LeftForeArm",  "LeftHand",     "LeftHandEnd", "RightShoulder", "RightArm",   "RightForeArm",
    "RightHand", "RightHandEnd", "Spine2",       "Head",        "HeadTop"};

// The mesh nodes, as the figure's children 2..9 in this order.
inline constexpr std::array<std::string_view, 8> kFigureMeshes{
    "MaleBody", "MalePants", "MaleShirt", "Shoes", "FemaleBody", "FemalePants", "FemaleShirt", "Scalp"};

constexpr float kFigureHipsHeight = 0.95f;  // the hips bone standing, in world units above the feet

// Builds a figure named `name` with its root at `position` (not turned, scale 1).
Node buildFigureRig(Platform& p, std::string_view name, Vector3 position = {});

}  // namespace cr
