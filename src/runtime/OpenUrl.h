// Opening a web address in the user's browser: `xdg-open` started with an argument list (never
// through a shell), and only for http, https and file addresses. Anything else is refused with a
// diagnostic line, so an address from outside can never become a command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace cr {

// Why `url` may not be opened; empty when it may. Accepts http://, https:// and file:// (scheme in
// any case) followed by something, with no blanks or control characters anywhere.
std::string refuseUrl(std::string_view url);

// The open-address handler of `platform.services`: checks the address, then starts `xdg-open`
// without waiting for it, one at a time (an address asked for while one is still being opened is
// refused with a line); reap() collects the ones that have finished (call it within a frame).
// When xdg-open cannot be started, or ends saying it could not open the address (no browser),
// the services hear of it (Services::openUrlFailed).
class UrlOpener {
 public:
  void install(Platform& platform);
  void reap();

 private:
  struct Child {
    int pid;
    std::string url;
  };
  Platform* platform_ = nullptr;
  std::vector<Child> children_;  // the xdg-open run not yet collected (one at most)
};

}  // namespace cr
