/*
 * Checks a frame's size, copies it without alpha into a flipped buffer and hands that to libpng's
 * simplified write API.
 */
#include "runtime/Screenshot.h"

#include <png.h>

#include <cstring>

namespace cr {

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string& error) {
  // A buffer larger than needed is accepted; the excess is ignored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    error = "no picture to write";
    return false;
  }
  // The window has no transparency to keep: store opaque RGB, flipped to top row first.
  std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    // With height 3, output row 0 comes from source row 2.
    const std::uint8_t* src = rgba.data() + static_cast<size_t>(height - 1 - y) * width * 4;
    std::uint8_t* dst = rgb.data() + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      dst[x * 3 + 0] = src[x * 4 + 0];
      dst[x * 3 + 1] = src[x * 4 + 1];
      dst[x * 3 + 2] = src[x * 4 + 2];
    }
  }
  png_image img;
  // libpng needs the structure zeroed, with its version set, before the write call.
  std::memset(&img, 0, sizeof(img));
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width);
  img.height = static_cast<png_uint_32>(height);
  img.format = PNG_FORMAT_RGB;
  // The stride counts components, three to a pixel with no row padding; on failure libpng leaves
  // its reason in `img.message`.
  if (!png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), width * 3, nullptr)) {
    error = "'" + path + "' cannot be written (" + img.message + ")";
    return false;
  }
  return true;
}

}  // namespace cr
