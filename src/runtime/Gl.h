// OpenGL 3.3 core through libepoxy: the GL header and the helpers to build programs.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>

#include "runtime/GlMath.h"

namespace cr::gl {

// A compiled and linked program; 0 on failure with the compiler's words in `error`.
GLuint buildProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);

}  // namespace cr::gl
