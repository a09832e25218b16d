// picturegen: draws the program's sprites.
//
//   picturegen glyphs OUTDIR --fonts DIR       glyphA..glyphZ, glyph0..glyph9, glyphPoly3..8
//   picturegen crystal N OUT.png               c1..c7 (N = centre 1..7)
//   picturegen symbol N OUT.png                c1symbol..c7symbol
//   picturegen rules KIND OUT.png --fonts DIR  zuvo_rules_KIND (MOB, ATV, PS, WIN, OSX)
//   picturegen icon SIZE OUT.png               the program's icon, SIZE x SIZE

#include "Pictures.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: picturegen glyphs OUTDIR --fonts DIR | crystal N OUT | symbol N OUT | "
               "rules KIND OUT --fonts DIR | icon SIZE OUT\n");
  return 2;
}

bool centreArg(const std::string& s, int& centre) {
  if (s.size() != 1 || s[0] < '1' || s[0] > '7') return false;
  centre = s[0] - '0';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace cr::pictures;
  if (argc < 3) return usage();
  const std::string what = argv[1];
  std::string fonts;
  if (argc == 6 && std::string(argv[4]) == "--fonts")
    fonts = argv[5];
  else if (argc == 5 && std::string(argv[3]) == "--fonts")
    fonts = argv[4];
  int centre = 0;
  if (what == "glyphs" && argc == 5 && !fonts.empty()) return makeGlyphs(fonts, argv[2]) ? 0 : 1;
  if (what == "crystal" && argc == 4 && centreArg(argv[2], centre))
    return makeCrystal(centre, argv[3]) ? 0 : 1;
  if (what == "symbol" && argc == 4 && centreArg(argv[2], centre))
    return makeElementSymbol(centre, argv[3]) ? 0 : 1;
  if (what == "icon" && argc == 4) return makeIcon(std::atoi(argv[2]), argv[3]) ? 0 : 1;
  if (what == "rules" && argc == 6 && !fonts.empty()) return makeRules(argv[2], fonts, argv[3]) ? 0 : 1;
  return usage();
}
