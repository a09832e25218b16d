// The program's named colours: the ten awareness-direction colours and their "Lighter" partners,
// the neutral grey of the sky, and the room's defaults. Constant; fixed before any component starts.
#pragma once

#include "platform/Math.h"

namespace cr {

// Serves as a named scope: every member is a compile-time constant, so other constexpr tables such
// as kDirectionButtons can copy from it. Components run from 0 to 1, and alpha is written out as 1
// because a default Colour has alpha 0. The plain palette must stay above the direction names,
// since an in-class initialiser can only use members already declared.
struct Colors {
  static constexpr Colour ColorMaroon{0.50f, 0.00f, 0.00f, 1.00f};
  // The names are loose: this red has some green and blue in it and is not the pure 1, 0, 0.
  static constexpr Colour ColorRed{0.90f, 0.10f, 0.29f, 1.00f};
  static constexpr Colour ColorPink{0.98f, 0.75f, 0.75f, 1.00f};
  static constexpr Colour ColorBrown{0.60f, 0.39f, 0.14f, 1.00f};
  static constexpr Colour ColorOrange{0.96f, 0.51f, 0.19f, 1.00f};
  static constexpr Colour ColorApricot{1.00f, 0.85f, 0.69f, 1.00f};
  static constexpr Colour ColorOlive{0.50f, 0.50f, 0.00f, 1.00f};
  static constexpr Colour ColorYellow{1.00f, 0.88f, 0.10f, 1.00f};
  static constexpr Colour ColorBeige{1.00f, 0.98f, 0.78f, 1.00f};
  static constexpr Colour ColorLime{0.75f, 0.94f, 0.27f, 1.00f};
  static constexpr Colour ColorGreen{0.24f, 0.71f, 0.29f, 1.00f};
  static constexpr Colour ColorMint{0.67f, 1.00f, 0.76f, 1.00f};
  static constexpr Colour ColorTeal{0.27f, 0.60f, 0.56f, 1.00f};
  static constexpr Colour ColorCyan{0.26f, 0.83f, 0.96f, 1.00f};
  static constexpr Colour ColorNavy{0.00f, 0.00f, 0.46f, 1.00f};
  static constexpr Colour ColorBlue{0.26f, 0.39f, 0.85f, 1.00f};
  static constexpr Colour ColorPurple{0.57f, 0.12f, 0.71f, 1.00f};
  static constexpr Colour ColorLavender{0.90f, 0.75f, 1.00f, 1.00f};
  static constexpr Colour ColorMagenta{0.94f, 0.20f, 0.90f, 1.00f};
  // Differs from a default Colour only in alpha: this one is opaque, the default fully
  // transparent.
  static constexpr Colour ColorBlack{0.00f, 0.00f, 0.00f, 1.00f};
  // Shared by the ten Lighter names below, so a change here alters them all together.
  static constexpr Colour ColorGrey{0.50f, 0.50f, 0.50f, 1.00f};
  static constexpr Colour ColorWhite{1.00f, 1.00f, 1.00f, 1.00f};

  // The direction colours; every "Lighter" one is the same mid grey, not a tint of its direction.
  static constexpr Colour ColorUp = ColorWhite;
  static constexpr Colour ColorUpLighter = ColorGrey;
  static constexpr Colour ColorDown = ColorBlue;
  static constexpr Colour ColorDownLighter = ColorGrey;
  static constexpr Colour ColorLeft = ColorOrange;
  static constexpr Colour ColorLeftLighter = ColorGrey;
  // The same orange as ColorLeft, so colour alone does not tell left from right.
  static constexpr Colour ColorRight = ColorOrange;
  static constexpr Colour ColorRightLighter = ColorGrey;
  static constexpr Colour ColorFront = ColorGreen;
  static constexpr Colour ColorFrontLighter = ColorGrey;
  static constexpr Colour ColorBack = ColorBlack;
  static constexpr Colour ColorBackLighter = ColorGrey;
  static constexpr Colour ColorCenter = ColorPurple;
  static constexpr Colour ColorCenterLighter = ColorGrey;
  static constexpr Colour ColorScatter = ColorTeal;
  static constexpr Colour ColorScatterLighter = ColorGrey;
  static constexpr Colour ColorSelf = ColorRed;
  static constexpr Colour ColorSelfLighter = ColorGrey;
  // Plural here, though the button row that uses it is BtnOther.
  static constexpr Colour ColorOthers = ColorYellow;
  static constexpr Colour ColorOthersLighter = ColorGrey;
};

}  // namespace cr
