// The little matrix arithmetic the renderer needs. Matrices are column-major 4 x 4 floats, as GL
// takes them.
//
// The scene's world frame is left-handed (x right, y up, z forward); GL's eye space is right-handed
// and looks along -z. The one place the two meet is viewMatrix(), which turns the camera's world
// transform into a right-handed view by mirroring z. Nothing outside it knows about the change.
#pragma once

#include "platform/Math.h"

namespace cr::gl {

// The engine core's matrix (its product, trs() and the point and vector transforms), so the world
// transforms the scene caches (Scene::worldTransforms) are used as they are.
using Mat4 = ::cr::Matrix4;
using ::cr::trs;

// The inverse of T * R (no scale).
Mat4 inverseRigid(Vector3 t, Quaternion r);
// World to GL eye space for a camera at `pos` turned by `rot` (looking along its local +z).
Mat4 viewMatrix(Vector3 pos, Quaternion rot);
// `shift` moves the picture off-centre (a shifted lens), in normalised device units.
Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ, Vector2 shift = {});
// General inverse (the sky pass turns clip space back into view rays); identity when singular.
Mat4 inverse(const Mat4& a);

}  // namespace cr::gl
