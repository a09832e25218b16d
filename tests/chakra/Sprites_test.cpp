// The generated glyphs and centre pictures: every name the chakra cycle loads is there, loads, and
// is large enough and transparent around its symbol.
#include <gtest/gtest.h>

#include <filesystem>

#include "chakra/CentreCycle.h"
#include "chakra/ChakraFixture.h"

namespace cr::test {
namespace {

std::vector<std::string> spriteNames() {
  std::vector<std::string> names;
  for (int i = 0; i < 42; ++i) names.push_back(CentreCycle::glyphName(i));
  for (int c = 1; c <= 7; ++c) {
    names.push_back("c" + std::to_string(c));
    names.push_back("c" + std::to_string(c) + "symbol");
  }
  return names;
}

TEST(ChakraSprites, EveryGlyphAndPictureLoads) {
  const std::filesystem::path dir = std::filesystem::path(CHAKRA_ASSETS_DIR) / "sprites";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no generated sprites in " << dir;
  const auto names = spriteNames();
  ASSERT_EQ(names.size(), 56u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Sprite s = Resources::loadPng((dir / (name + ".png")).string(), name);
    ASSERT_TRUE(s) << "missing or unreadable";
    EXPECT_GE(s->width, 256);
    EXPECT_GE(s->height, 256);
    bool clear = false, solid = false;
    const auto& px = s->pixels();
    for (size_t i = 3; i < px.size(); i += 4) {
      clear |= px[i] == 0;
      solid |= px[i] == 255;
    }
    EXPECT_TRUE(clear && solid) << "a symbol on a transparent background";
  }

  // The cycle takes them all into its catalogues at start-up.
  TestApp t;
  for (const Sprite& s : t->cycle.glyphSprite) EXPECT_TRUE(s);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(t->cycle.crystalImage[i] && t->cycle.elementImage[i]) << i + 1;
  EXPECT_EQ(spriteName(t->cycle.glyphSprite[33]), "glyph7");
}

}  // namespace
}  // namespace cr::test
