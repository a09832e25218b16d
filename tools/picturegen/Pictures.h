// The picture generators, one per family of sprites. Each returns false after printing why it
// could not write its files.
#pragma once

#include <string>

namespace cr::pictures {

inline constexpr int kGlyphSize = 256;
inline constexpr int kCrystalSize = 512;
inline constexpr int kSymbolSize = 512;
inline constexpr int kRulesSize = 800;  // the program takes the 800 x 800 rectangle at the origin

// glyphA..glyphZ, glyph0..glyph9, glyphPoly3..glyphPoly8 into outDir.
bool makeGlyphs(const std::string& fontDir, const std::string& outDir);
// c1..c7: the centre's crystal as a shaded solid.
bool makeCrystal(int centre, const std::string& outPath);
// c1symbol..c7symbol: the centre's element.
bool makeElementSymbol(int centre, const std::string& outPath);
// zuvo_rules_MOB, _ATV, _PS, _WIN, _OSX: the controls for a platform kind (the suffix).
bool makeRules(const std::string& kind, const std::string& fontDir, const std::string& outPath);
// The program's icon, size x size pixels (16 to 1024).
bool makeIcon(int size, const std::string& outPath);

}  // namespace cr::pictures
