// The generated assets: every resource the program loads by name exists and is usable: the
// narration clips of the script, the ambient loops and the bowl, the sprites and the help page.

#include <gtest/gtest.h>

#include <png.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kAssets = CHAKRA_ASSETS_DIR;

struct Sound {
  bool ok = false;
  int rate = 0;
  std::vector<float> samples;  // first channel
  double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0; }
};

Sound readSound(const std::string& path) {
  Sound sound;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return sound;
  std::vector<float> frames(std::size_t(info.frames) * std::size_t(info.channels));
  const sf_count_t read = sf_readf_float(file, frames.data(), info.frames);
  sf_close(file);
  sound.rate = info.samplerate;
  for (sf_count_t i = 0; i < read; ++i)
    sound.samples.push_back(frames[std::size_t(i) * std::size_t(info.channels)]);
  sound.ok = read == info.frames && read > 0;
  return sound;
}

float peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float p = 0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

double rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  double e = 0;
  to = std::min(to, s.size());
  for (std::size_t i = from; i < to; ++i) e += double(s[i]) * s[i];
  return to > from ? std::sqrt(e / double(to - from)) : 0;
}

struct Picture {
  bool ok = false;
  bool hasAlpha = false;
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

Picture readPicture(const std::string& path) {
  Picture pic;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return pic;
  pic.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  pic.width = int(image.width);
  pic.height = int(image.height);
  pic.rgba.resize(PNG_IMAGE_SIZE(image));
  pic.ok = png_image_finish_read(&image, nullptr, pic.rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return pic;
}

struct ScriptLine {
  std::string name, voice, words;
};

std::vector<ScriptLine> readScript() {
  std::vector<ScriptLine> lines;
  std::ifstream in(CHAKRA_NARRATION_SCRIPT);
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    ScriptLine line;
    std::getline(fields, line.name, '\t');
    std::getline(fields, line.voice, '\t');
    std::getline(fields, line.words);
    lines.push_back(line);
  }
  return lines;
}

// The clip catalogue in its load order, by the pair naming rules: in most families the female clip
// has the plain name and the male clip appends "M"; questions, follow, move lines and the activity
// introduction are the other way round (male plain, female with "F").
std::vector<std::pair<std::string, std::string>> catalogue() {
  std::vector<std::pair<std::string, std::string>> clips;
  const auto femalePlain = [&](std::initializer_list<std::string> stems) {
    for (const auto& s : stems) {
      clips.emplace_back(s, "female");
      clips.emplace_back(s + "M", "male");
    }
  };
  const auto malePlain = [&](std::initializer_list<std::string> stems) {
    for (const auto& s : stems) {
      clips.emplace_back(s + "F", "female");
      clips.emplace_back(s, "male");
    }
  };
  femalePlain({"centerTailbone", "centerSacrum", "centerBelly", "centerHeart", "centerThroat", "centerHead",
               "centerCrown"});
  malePlain({"awareUpOrDown", "awareFrontOrBack", "awareLeftOrRight", "awareCenteredOrScattered",
             "awareSelfOrOthers"});
  malePlain({"followUp", "followDown", "followFront", "followBack", "followRight", "followLeft",
             "followCenter", "followScatter", "followSelf", "followOther"});
  malePlain({"moveDeliberate", "toRelaxSway"});
  femalePlain({"c-1", "c0", "c1", "c2", "c3", "c4", "c4p1", "c4p2", "c4p3", "c5", "c6", "c7", "c8"});
  femalePlain({"top0", "top1", "top2", "top3", "top4", "top5", "top6"});
  femalePlain({"bottom0", "bottom1", "bottom2", "bottom3", "bottom4", "bottom5"});
  femalePlain({"ex-1", "ex0", "ex1", "ex2", "ex3", "ex4", "ex5", "ex6", "ex7", "ex8", "ex9", "exIntro"});
  femalePlain({"poseTreeL",
               "poseTreeR",
               "poseWarriorLeft",
               "poseWarriorRight",
               "poseHandsAndKnees",
               "poseCat",
               "poseCow",
               "poseDownDog",
               "poseStandUp",
               "poseTaiChi1R",
               "poseTaiChi1L",
               "neutralPlace",
               "upBodyPrepSitUp",
               "upBodySitUp",
               "upBodyPrepLSidePlank",
               "upBodyLSidePlank",
               "upBodyPrepPushUp",
               "upBodyPushUp",
               "upBodyPrepRSidePlank",
               "upBodyRSidePlank",
               "lowBodySquat",
               "lowBodyLLunge",
               "lowBodyRLunge",
               "lowBodyHighKnee"});
  clips.emplace_back("instr", "");  // one recording for both voices: either voice will do
  malePlain({"introAct"});
  return clips;
}

TEST(NarrationScript, ListsEveryCatalogueClipOnceInOrderWithItsVoice) {
  const auto script = readScript();
  const auto expected = catalogue();
  ASSERT_EQ(script.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(script[i].name, expected[i].first) << "line " << i;
    if (!expected[i].second.empty())
      EXPECT_EQ(script[i].voice, expected[i].second) << script[i].name;
    else
      EXPECT_TRUE(script[i].voice == "female" || script[i].voice == "male") << script[i].name;
    EXPECT_FALSE(script[i].words.empty()) << script[i].name;
  }
}

// Spoken, not silent or clipped, and faded at both ends so that starting or cutting a clip does
// not click. The spoken guide runs about a minute.
TEST(NarrationClips, EveryScriptedClipIsAnAudibleCleanWav) {
  for (const auto& line : readScript()) {
    SCOPED_TRACE(line.name);
    const Sound s = readSound(kAssets + "/audio/" + line.name + ".flac");
    ASSERT_TRUE(s.ok);
    EXPECT_GE(s.seconds(), 0.4);
    EXPECT_GT(peak(s.samples), 0.1f);
    EXPECT_LT(peak(s.samples), 0.99f);
    EXPECT_GT(rms(s.samples), 0.02);
    const std::size_t edge = std::size_t(s.rate / 200);  // 5 ms
    EXPECT_LT(peak(s.samples, 0, edge), 0.02f);
    EXPECT_LT(peak(s.samples, s.samples.size() - edge), 0.02f);
    if (line.name == "instr") {
      EXPECT_GE(s.seconds(), 45.0);
      EXPECT_LE(s.seconds(), 90.0);
    }
  }
}

// Mean step between neighbouring samples relative to the level: a rough measure of brightness.
double brightness(const std::vector<float>& s) {
  double steps = 0, level = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    steps += std::fabs(s[i] - s[i - 1]);
    level += std::fabs(s[i]);
  }
  return steps / level;
}

// The ambient player repeats each loop: the wrap from the last sample to the first must be as
// smooth as any step inside it, and no fade may dip the level at the seam.
TEST(AmbientLoops, AreLongSeamlessAndRiseInBrightnessFromRootToCrown) {
  double previousBrightness = 0;
  for (int centre = 1; centre <= 7; ++centre) {
    const std::string name = "jg0" + std::to_string(centre);
    SCOPED_TRACE(name);
    const Sound s = readSound(kAssets + "/audio/" + name + ".flac");
    ASSERT_TRUE(s.ok);
    EXPECT_GE(s.seconds(), 60.0);
    EXPECT_GT(peak(s.samples), 0.05f);

    std::vector<float> steps;
    for (std::size_t i = 1; i < s.samples.size(); ++i)
      steps.push_back(std::fabs(s.samples[i] - s.samples[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(steps.size() * 999 / 1000), steps.end());
    const float typicalLargeStep = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::fabs(s.samples.front() - s.samples.back()), typicalLargeStep);

    const double overall = rms(s.samples);
    const std::size_t half = std::size_t(s.rate / 2);
    EXPECT_GT(rms(s.samples, 0, half), 0.3 * overall);
    EXPECT_GT(rms(s.samples, s.samples.size() - half), 0.3 * overall);

    const double b = brightness(s.samples);
    EXPECT_GT(b, previousBrightness);
    previousBrightness = b;
  }
}

TEST(AmbientLoops, BowlStrikesAndDecaysIntoSilence) {
  const Sound s = readSound(kAssets + "/audio/bowl1.flac");
  ASSERT_TRUE(s.ok);
  EXPECT_GE(s.seconds(), 8.0);
  const std::size_t second = std::size_t(s.rate);
  EXPECT_GT(peak(s.samples, 0, second), 0.3f);
  EXPECT_LT(rms(s.samples, s.samples.size() - second), 0.05 * rms(s.samples, 0, second));
  EXPECT_LT(peak(s.samples, s.samples.size() - std::size_t(s.rate / 100)), 0.002f);
}

struct SpriteFamily {
  std::vector<std::string> names;
  int minSize;
  bool transparentCorners;
};

std::vector<SpriteFamily> spriteFamilies() {
  // Appending (rather than literal + temporary) keeps GCC 12's -Wrestrict false positive away.
  const auto named = [](std::string prefix, const std::string& suffix) { return prefix.append(suffix); };
  SpriteFamily glyphs{{}, 256, true}, crystals{{}, 256, true}, symbols{{}, 512, true}, rules{{}, 800, false};
  for (const char* set : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789"})
    for (const char* c = set; *c; ++c) glyphs.names.push_back(named("glyph", std::string(1, *c)));
  for (int n = 3; n <= 8; ++n) glyphs.names.push_back(named("glyphPoly", std::to_string(n)));
  for (int c = 1; c <= 7; ++c) {
    crystals.names.push_back(named("c", std::to_string(c)));
    symbols.names.push_back(named("c", std::to_string(c)) + "symbol");
  }
  for (const char* kind : {"MOB", "ATV", "PS", "WIN", "OSX"})
    rules.names.push_back(named("zuvo_rules_", kind));
  return {glyphs, crystals, symbols, rules};
}

// Glyphs, crystals and elements sit on a transparent background and fill a fair part of it; the rules pictures are opaque pages at least as large as the 800 x 800 rectangle the
// program takes from them.
TEST(Sprites, EverySpriteIsAnRgbaPngOfItsSize) {
  for (const auto& family : spriteFamilies()) {
    for (const auto& name : family.names) {
      SCOPED_TRACE(name);
      const Picture pic = readPicture(kAssets + "/sprites/" + name + ".png");
      ASSERT_TRUE(pic.ok);
      EXPECT_TRUE(pic.hasAlpha);
      EXPECT_GE(pic.width, family.minSize);
      EXPECT_GE(pic.height, family.minSize);
      if (family.transparentCorners) {
        EXPECT_EQ(pic.at(0, 0)[3], 0);
        EXPECT_EQ(pic.at(pic.width - 1, pic.height - 1)[3], 0);
        int drawn = 0;
        for (std::size_t i = 3; i < pic.rgba.size(); i += 4) drawn += pic.rgba[i] > 0;
        EXPECT_GT(drawn, pic.width * pic.height / 20);
      } else {
        EXPECT_EQ(pic.at(pic.width / 2, pic.height / 2)[3], 255);
      }
    }
  }
}

// The marker's material colour tints a glyph, which only works if every drawn pixel is white.
TEST(Sprites, GlyphsAreWhiteSoTheMarkerColourTintsThem) {
  const auto glyphs = spriteFamilies().front();
  for (const auto& name : glyphs.names) {
    SCOPED_TRACE(name);
    const Picture pic = readPicture(kAssets + "/sprites/" + name + ".png");
    ASSERT_TRUE(pic.ok);
    for (int y = 0; y < pic.height; ++y)
      for (int x = 0; x < pic.width; ++x) {
        const unsigned char* p = pic.at(x, y);
        if (p[3] == 0) continue;
        ASSERT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255) << "at " << x << "," << y;
      }
  }
}

// The help button opens the page at an anchor by chakra number; the page is static and local.
TEST(HelpPage, HasEveryAnchorAndLoadsNothingFromOutside) {
  std::ifstream in(kAssets + "/help/tessaloom.html");
  ASSERT_TRUE(in);
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* anchor :
       {"minus2", "minus1", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "4.1", "4.2", "4.3"})
    EXPECT_NE(page.find(std::string("id=\"") + anchor + "\""), std::string::npos) << anchor;
  for (const char* forbidden : {"<script", "http://", "https://", "src=", "@import", "url("})
    EXPECT_EQ(page.find(forbidden), std::string::npos) << forbidden;
}

}  // namespace
