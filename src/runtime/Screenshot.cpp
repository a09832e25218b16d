#include "runtime/Screenshot.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/Preferences.h"

namespace cr {

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string& error) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    error = "no picture to write";
    return false;
  }
  // The window has no transparency to keep: store opaque RGB, flipped to top row first.
  std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* src = rgba.data() + static_cast<size_t>(height - 1 - y) * width * 4;
    std::uint8_t* dst = rgb.data() + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      dst[x * 3 + 0] = src[x * 4 + 0];
      dst[x * 3 + 1] = src[x * 4 + 1];
      dst[x * 3 + 2] = src[x * 4 + 2];
    }
  }
  png_image img;
  std::memset(&img, 0, sizeof(img));
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width);
  img.height = static_cast<png_uint_32>(height);
  img.format = PNG_FORMAT_RGB;
  // Written beside the file and renamed over it, so a picture that cannot be written leaves the
  // old file as it was. A link is followed, and the file keeps its mode (a new one gets the umask's).
  const std::string target = followLinks(path, error);
  if (target.empty()) return false;
  const std::filesystem::path to(target);
  std::string tmp = ((to.has_parent_path() ? to.parent_path() : std::filesystem::path(".")) /
                     ("." + to.filename().string()))
                        .string() +
                    ".writing-XXXXXX";
  const int fd = mkstemp(tmp.data());
  if (fd < 0) {
    error = "'" + path + "' cannot be written (" + std::strerror(errno) + ")";
    return false;
  }
  struct stat st {};
  mode_t mode = 0;
  if (::stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode = ::umask(0);
    ::umask(mode);
    mode = 0666 & ~mode;
  }
  std::FILE* f = ::fdopen(fd, "wb");
  bool ok =
      f && ::fchmod(fd, mode) == 0 && png_image_write_to_stdio(&img, f, 0, rgb.data(), width * 3, nullptr);
  const std::string why = !f                      ? std::strerror(errno)
                          : !ok && img.message[0] ? img.message
                                                  : std::strerror(errno);
  ok = ok && std::fflush(f) == 0 && ::fsync(fd) == 0;
  if (f ? std::fclose(f) != 0 : ::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), target.c_str()) == 0) return true;
  error = "'" + path + "' cannot be written (" + (ok ? std::strerror(errno) : why) + ")";
  ::unlink(tmp.c_str());
  return false;
}

}  // namespace cr
