#include "shell/ControlsGuide.h"

#include <algorithm>
#include <array>
#include <memory>

#include "figures/DirectionInput.h"

namespace cr {

namespace {

constexpr std::array<std::string_view, 5> kPictures{"zuvo_rules_MOB", "zuvo_rules_ATV", "zuvo_rules_PS",
                                                    "zuvo_rules_WIN", "zuvo_rules_OSX"};
constexpr int kPictureSide = 800;  // the picture is the square (0, 0, 800, 800) of the texture

// The square of `side` pixels at the texture's bottom-left corner (texture rectangles are measured
// from the bottom edge). A texture smaller than that is shown whole rather than not at all.
Sprite bottomLeftSquare(const Sprite& texture, int side) {
  if (!texture || texture->width < side || texture->height < side) return texture;
  // The square itself: shown as it is, decoded when it is first drawn (a damaged file then draws
  // nothing).
  if (texture->width == side && texture->height == side) return texture;
  if (texture->pixels().empty()) return {};  // the file cannot be decoded: nothing to show
  auto pic = makeShared<Picture>();
  pic->name = texture->name;
  pic->width = pic->height = side;
  pic->rgba.resize(static_cast<size_t>(side) * side * 4);
  const int firstRow = texture->height - side;  // rows are stored top row first
  for (int y = 0; y < side; ++y) {
    const auto* src = &texture->pixels()[(static_cast<size_t>(firstRow + y) * texture->width) * 4];
    std::copy(src, src + static_cast<size_t>(side) * 4, &pic->rgba[static_cast<size_t>(y) * side * 4]);
  }
  texture->release();  // only the square is shown
  return pic;
}

}  // namespace

int ControlsGuide::platformKind(PlatformId platform, int previous) {
  switch (platform) {
    case PlatformId::Android:
    case PlatformId::IPhone:
      return 0;
    case PlatformId::TvOS:
      return 1;
    case PlatformId::Linux:
      return 3;
    case PlatformId::MacOS:
      return 4;
    case PlatformId::Windows:  // the Windows desktop player is not in the table
    case PlatformId::Other:
      break;
  }
  return previous;
}

std::string_view ControlsGuide::pictureName(int kind) {
  return kind >= 0 && kind < static_cast<int>(kPictures.size()) ? kPictures[kind] : kPictures[0];
}

void ControlsGuide::start() {
  platform_ = platformKind(app.platform.services.platform, platform_);
  path_ = pictureName(platform_);
  platformIsMobile_ = false;  // tilt input is off on every platform, phones included
  app.directionInput.useTilt(platformIsMobile_);

  sprite_ = bottomLeftSquare(app.platform.resources.sprite(path_), kPictureSide);
  image_ = gameObject().image();
  image_.setSprite(sprite_);
}

}  // namespace cr
