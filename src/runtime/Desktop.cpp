#include "runtime/Desktop.h"

#include <cstdio>

namespace cr {

int runDesktop(const Settings&, const AppConfig&) {
  std::fprintf(stderr, "chakra-room: this build has no desktop runtime; use --headless\n");
  return 2;
}

}  // namespace cr
