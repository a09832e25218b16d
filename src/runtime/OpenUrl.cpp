#include "runtime/OpenUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace cr {

std::string refuseUrl(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://") && !startsWith("file://"))
    return "only http, https and file addresses are opened";
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return "the address holds a blank or a control character";
  return {};
}

void UrlOpener::install(Platform& platform) {
  Platform* p = &platform;
  platform_ = p;
  platform.services.setOpenUrlHandler([this, p](const std::string& url) {
    if (std::string why = refuseUrl(url); !why.empty()) {
      p->log("Desktop: not opening '" + url + "': " + why);
      return;
    }
    // One opener at a time: presses while a browser is being started start no more.
    reap();
    if (!children_.empty()) {
      p->log("Desktop: not opening '" + url + "': the last address is still being opened");
      return;
    }
    // The address is one argument of its own: nothing in it is read by a shell.
    std::string prog = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (err != 0) {
      p->log("Desktop: cannot start xdg-open: " + std::string(std::strerror(err)));
      p->services.openUrlFailed(url);
    } else {
      children_.push_back({pid, url});
    }
  });
}

void UrlOpener::reap() {
  for (size_t i = 0; i < children_.size();) {
    int status = 0;
    // 0 means the child is still running; -1 drops the entry without a report.
    const pid_t r = waitpid(children_[i].pid, &status, WNOHANG);
    if (r == 0) {
      ++i;
      continue;
    }
    // xdg-open ends with a status above 0 when it found nothing to open the address with.
    if (r > 0 && platform_ && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
      platform_->log("Desktop: xdg-open could not open " + children_[i].url);
      platform_->services.openUrlFailed(children_[i].url);
    }
    // The last entry fills the gap and i stays put, so that entry is checked next: [A, B, C] with
    // A finished becomes [C, B].
    children_[i] = children_.back();
    children_.pop_back();
  }
}

}  // namespace cr
