/*
 * Builds the matrices that carry world points to the screen, and turns shader source into linked
 * programs. In the matrix half, viewMatrix() relies on inverseRigid(), and its result is
 * multiplied on the left by that of perspective(). The program half needs a current GL context:
 * buildProgram() sends both stages through compile() before linking, and a failure in either step
 * comes back as 0 with the driver's log in `error`.
 */
#include "runtime/Gl.h"

#include <cmath>
#include <vector>

namespace cr::gl {

Mat4 inverseRigid(Vector3 t, Quaternion r) {
  Quaternion inv = r.conjugate();
  // Solving y = R x + t for x turns the offset as well as the point. The conjugate equals the
  // inverse only for a unit quaternion, so `r` must arrive normalised.
  Vector3 it = inv * (-t);
  return trs(it, inv, {1, 1, 1});
}

Mat4 viewMatrix(Vector3 pos, Quaternion rot) {
  Mat4 v = inverseRigid(pos, rot.normalized());
  // Mirror z: the left-handed camera looks along +z, GL's eye looks along -z.
  for (int c = 0; c < 4; ++c) v.at(2, c) = -v.at(2, c);
  return v;
}

Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ, Vector2 shift) {
  Mat4 p;
  const float f = 1.0f / std::tan(fovYDegrees * kDegToRad * 0.5f);
  p.at(0, 0) = f / aspect;
  p.at(1, 1) = f;
  p.at(0, 2) = -shift.x;  // w is the depth, -z: x / w gains shift.x
  p.at(1, 2) = -shift.y;
  // After the divide by w, near lands on -1 and far on 1. With near 1 and far 3 these two terms
  // are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
  p.at(2, 2) = (farZ + nearZ) / (nearZ - farZ);
  p.at(2, 3) = 2.0f * farZ * nearZ / (nearZ - farZ);
  p.at(3, 2) = -1.0f;
  p.at(3, 3) = 0.0f;
  return p;
}

Mat4 inverse(const Mat4& a) {
  // Gauss-Jordan on a copy, in double precision for the far-plane rows.
  double m[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      m[r][c] = a.at(r, c);
      m[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
    if (std::fabs(m[pivot][c]) < 1e-12) return Mat4{};
    if (pivot != c)
      for (int k = 0; k < 8; ++k) std::swap(m[c][k], m[pivot][k]);
    // Copied first, because the loop overwrites m[c][c] when k reaches c.
    const double d = m[c][c];
    for (int k = 0; k < 8; ++k) m[c][k] /= d;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      const double f = m[r][c];
      if (f == 0.0) continue;
      for (int k = 0; k < 8; ++k) m[r][k] -= f * m[c][k];
    }
  }
  Mat4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.at(r, c) = static_cast<float>(m[r][c + 4]);
  return out;
}

namespace {

// The driver's words about a shader or program that failed.
template <class GetIv, class GetLog>
std::string infoLog(GLuint object, GetIv getIv, GetLog getLog) {
  GLint n = 0;
  getIv(object, GL_INFO_LOG_LENGTH, &n);
  // Holds at least one zeroed char, so an object without a log yields an empty string.
  std::vector<char> log(static_cast<size_t>(n > 1 ? n : 1));
  getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return log.data();
}

GLuint compile(GLenum kind, std::string_view src, std::string& error) {
  GLuint s = glCreateShader(kind);
  const char* text = src.data();
  const GLint len = static_cast<GLint>(src.size());
  glShaderSource(s, 1, &text, &len);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
            infoLog(s, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GLuint buildProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string& error) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return 0;
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // A deleted shader lives on while it is attached, so the program is the one object left for the
  // caller to delete.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "link: " + infoLog(p, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace cr::gl
