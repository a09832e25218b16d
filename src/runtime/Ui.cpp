#include "runtime/Ui.h"

#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "platform/UiHeights.h"
#include "platform/UiLayout.h"
#include "platform/UiModel.h"
#include "runtime/BarIcons.h"
#include "runtime/RichText.h"
#include "runtime/Textures.h"

#ifndef CHAKRA_FONTS_DIR
#define CHAKRA_FONTS_DIR "/usr/share/fonts/truetype/lato"
#endif

namespace cr {

namespace {

constexpr const char* kFontFiles[4] = {"Lato-Regular.ttf", "Lato-Bold.ttf", "Lato-Italic.ttf",
                                       "Lato-BoldItalic.ttf"};
// The characters the program's texts use: ASCII and the typographic punctuation of prose.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x007E, 0x00A0, 0x00FF, 0x2013, 0x2014, 0x2018,
                                    0x201D, 0x2022, 0x2022, 0x2026, 0x2026, 0};
constexpr float kLineSpacing = 1.18f;  // line step, in font sizes
constexpr float kRoundingRef = 12.0f;  // corner radius of plain panels and buttons, reference pixels
constexpr int kMaxFontPixels = 220;
// The focus ring's three lines, from the control outwards.
constexpr Colour kFocusLight{1.0f, 0.98f, 0.94f, 0.96f};
constexpr Colour kFocusDark{0.07f, 0.05f, 0.16f, 0.9f};
constexpr Colour kFocusHalo{0.07f, 0.05f, 0.16f, 0.22f};
// A page over the whole window is drawn this opaque over the softened scene behind it.
constexpr float kVeilAlpha = 0.82f;

// Baked font sizes step by a fifth, so a text is drawn from a font at most 1.2 times its size.
int bakedSizeFor(float px) {
  float s = 10.0f;
  while (s < px && s < kMaxFontPixels) s *= 1.2f;
  return static_cast<int>(std::lround(std::min(s, static_cast<float>(kMaxFontPixels))));
}

ImU32 rgba(Colour c, float alpha = 1.0f) {
  auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a * alpha));
}

Colour mul(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// How far a tinted picture under a black state colour is deepened (see background()).
constexpr float kBlackTileDepth = 0.6f;
float luminance(Colour c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

bool readFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  if (!f) return false;
  const std::streamoff size = f.tellg();
  if (size <= 0) return false;
  out.resize(static_cast<size_t>(size));
  f.seekg(0);
  return static_cast<bool>(f.read(reinterpret_cast<char*>(out.data()), size));
}

ScreenBox intersect(const ScreenBox& a, const ScreenBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
bool empty(const ScreenBox& b) { return b.x1 - b.x0 < 0.5f || b.y1 - b.y0 < 0.5f; }

bool isControl(const NodeData& n) { return n.button || n.dropdown || n.toggle; }

using FontBytes = std::array<std::vector<unsigned char>, 4>;

struct BakedAtlas {
  std::unique_ptr<ImFontAtlas> atlas;
  std::vector<int> sizes;  // pixel sizes baked, ascending
  std::vector<std::array<ImFont*, 4>> fonts;
};

// Below this many pixels every size is baked in all four styles, whatever the texts use now; a
// larger size (a title) only in the styles its texts use, as those take most of the atlas.
constexpr int kAllStylesBelowPixels = 48;

unsigned stylesOf(const std::string& markup) {
  unsigned mask = 0;
  for (const TextRun& r : parseMarkup(markup)) mask |= 1u << (r.style & 3);
  return mask ? mask : 1u;
}

// Bakes the faces asked for at each size into a new atlas, with its one-byte texels ready. Uses neither
// GL nor an ImGui context (ImGui's allocations only count themselves into a context that exists).
BakedAtlas bakeAtlas(const FontBytes& data, bool lato, const FontPlan& plan) {
  BakedAtlas b;
  b.atlas = std::make_unique<ImFontAtlas>();
  if (lato) {
    for (const FontWant& want : plan) {
      const int px = want.px;
      std::array<ImFont*, 4> set{};
      for (int s = 0; s < 4; ++s) {
        if (!(want.styles & (1u << s))) continue;
        ImFontConfig cfg;
        cfg.FontDataOwnedByAtlas = false;  // the bytes stay with the view for the next rebuild
        cfg.OversampleH = px < 40 ? 2 : 1;
        cfg.OversampleV = 1;
        set[s] = b.atlas->AddFontFromMemoryTTF(const_cast<unsigned char*>(data[s].data()),
                                               static_cast<int>(data[s].size()), static_cast<float>(px), &cfg,
                                               kGlyphRanges);
      }
      if (!set[0] && !set[1] && !set[2] && !set[3]) continue;
      b.fonts.push_back(set);
      b.sizes.push_back(px);
    }
  }
  if (b.fonts.empty()) b.atlas->AddFontDefault();
  b.atlas->Build();
  unsigned char* px = nullptr;
  int w = 0, h = 0;
  b.atlas->GetTexDataAsAlpha8(&px, &w, &h);
  return b;
}

}  // namespace

struct FontBake {
  FontBytes data;
  bool lato = true;
  std::vector<std::string> unreadable;  // font files that could not be read
  FontPlan asked;                       // what was baked
  BakedAtlas baked;
};

std::shared_ptr<FontBake> readFonts() {
  auto f = std::make_shared<FontBake>();
  for (int s = 0; s < 4; ++s) {
    const std::string path = std::string(CHAKRA_FONTS_DIR) + "/" + kFontFiles[s];
    if (!readFile(path, f->data[s])) {
      f->lato = false;
      f->unreadable.push_back(path);
    }
  }
  return f;
}

// Every text of the canvas, shown or not, so showing a panel never waits for a new atlas. Run each
// frame, so only the few large texts have their markup read.
FontPlan fontSizesFor(const Scene& scene, int windowWidth, int windowHeight) {
  FontPlan want;
  fontSizesFor(scene, windowWidth, windowHeight, want);
  return want;
}

void fontSizesFor(const Scene& scene, int windowWidth, int windowHeight, FontPlan& want) {
  const float scale = uiScale(windowWidth, windowHeight);
  want.clear();
  // The styles of each large text as last read, so its markup is read again only when it changes
  // (a steady frame then allocates nothing). Per thread: the start-up plans the fonts on another.
  struct Read {
    std::string text;
    unsigned styles = 0;
    bool known = false;
  };
  thread_local std::unordered_map<const std::string*, Read> read;
  auto styled = [](const std::string& markup) {
    Read& r = read[&markup];
    if (!r.known || r.text != markup) {
      r.known = true;
      r.text = markup;
      r.styles = stylesOf(markup);
    }
    return r.styles;
  };
  auto need = [&](float ref, const std::string* markup) {
    if (ref <= 0) return;
    const int px = bakedSizeFor(ref * scale);
    const unsigned styles = px < kAllStylesBelowPixels ? 0xFu : markup ? styled(*markup) : 1u;
    for (FontWant& w : want)
      if (w.px == px) {
        w.styles |= styles;
        return;
      }
    want.push_back({px, styles});
  };
  for (const auto& n : scene.nodes()) {
    if (n->text) need(n->text->fontSize, &n->text->text);
    if (n->dropdown && n->rect) need(dropdownFontSize(n->rect->sizeDelta.y), nullptr);
  }
  if (want.empty()) want.push_back({bakedSizeFor(32 * scale), 0xFu});
  std::sort(want.begin(), want.end(), [](const FontWant& x, const FontWant& y) { return x.px < y.px; });
}

std::shared_ptr<FontBake> bakeFonts(FontPlan plan) {
  std::shared_ptr<FontBake> f = readFonts();
  f->asked = std::move(plan);
  f->baked = bakeAtlas(f->data, f->lato, f->asked);
  return f;
}

struct UiView::Impl {
  Platform* platform = nullptr;
  TextureCache* textures = nullptr;

  // ---- fonts ----
  FontBytes fontData;
  bool haveLato = false;
  std::vector<int> baked;                     // pixel sizes in the atlas, ascending
  FontPlan asked;                             // what the atlas was last built for
  std::vector<std::array<ImFont*, 4>> fonts;  // per baked size, per style
  // The atlas ImGui draws with (the context shares it, never owns it), the one it replaced (kept
  // until the next frame has begun), and its texture: one byte a texel, read as white with alpha.
  std::unique_ptr<ImFontAtlas> atlas = std::make_unique<ImFontAtlas>(), retired;
  GLuint fontTex = 0;
  // An atlas baked before the view was made (at start-up, beside the window opening) and the
  // sizes it was baked for; taken by the first frame if they are still the ones wanted.
  BakedAtlas ready;
  FontPlan readyFor;
  FontPlan wanted;  // what this frame's texts need

  // The font for a style at a size: the smallest baked size at least as large that has the style,
  // else the largest that has it (drawn scaled), else any style at the size.
  ImFont* font(int style, float px) const {
    if (fonts.empty()) return ImGui::GetFont();
    style &= 3;
    const int want = bakedSizeFor(px);
    size_t at = baked.size() - 1;
    for (size_t i = 0; i < baked.size(); ++i)
      if (baked[i] >= want) {
        at = i;
        break;
      }
    for (size_t i = at; i < baked.size(); ++i)
      if (fonts[i][style]) return fonts[i][style];
    for (size_t i = at + 1; i-- > 0;)
      if (fonts[i][style]) return fonts[i][style];
    for (ImFont* f : fonts[at])
      if (f) return f;
    return ImGui::GetFont();
  }

  // ---- what the UI model laid out this frame ----
  UiModel* model = nullptr;
  float scale = 1, winW = 0, winH = 0;
  // How far each scroll view's content reaches below its top, in reference pixels: measured while
  // drawing a frame, handed to the model to scroll the next.
  UiHeights measuring;
  void measure(const Scene& scene, int i, float bottomPx);
  // Each text's lines as last wrapped, by its text display.
  struct Wrapped {
    std::string text;
    float px = 0, width = 0;
    const ImFontAtlas* atlas = nullptr;
    std::vector<TextLine> lines;
  };
  std::unordered_map<const TextData*, Wrapped> wrapped;

  // The topmost plain fill over the whole window (a page or the cover), found by layout(): it is
  // drawn as a veil over the softened scene, and what lies under it, which it hides, not at all.
  int veil = -1;
  bool coversAll(const Scene& scene, int i, const ImageData* img) const;
  ScreenBox screen(const UiBox& b) const { return toScreen(b, scale, winH); }
  ScreenBox screen(const UiRect& r) const {
    return {r.x0 * scale, winH - r.y1 * scale, r.x1 * scale, winH - r.y0 * scale};
  }

  void install(BakedAtlas b);
  void releaseGl();
  void drawNode(ImDrawList* dl, const Scene& scene, int i);
  // Draws the text in its box; answers the bottom of the text block in window pixels.
  float drawText(ImDrawList* dl, const TextData& t, const ScreenBox& box, float px, float alpha,
                 BarIcon icon = BarIcon::None);
  void drawList(ImDrawList* dl);
  Colour background(const NodeData& n, Colour picture, int i, const Scene& scene) const;
};

UiView::UiView() : impl_(std::make_unique<Impl>()) {}
UiView::~UiView() = default;

ImFontAtlas* UiView::fontAtlas() { return impl_->atlas.get(); }
void UiView::releaseGl() { impl_->releaseGl(); }

void UiView::init(Platform& platform, TextureCache& textures, std::shared_ptr<FontBake> fonts) {
  Impl& u = *impl_;
  u.platform = &platform;
  u.textures = &textures;
  if (!fonts) fonts = readFonts();
  for (const std::string& path : fonts->unreadable)
    platform.log("Desktop: font " + path + " cannot be read; using the built-in font");
  u.fontData = std::move(fonts->data);
  u.haveLato = fonts->lato;
  // The atlas points into the font bytes, which have moved here with their buffers unchanged.
  u.ready = std::move(fonts->baked);
  u.readyFor = std::move(fonts->asked);
}

void UiView::Impl::install(BakedAtlas b) {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* px = nullptr;
  int w = 0, h = 0;
  b.atlas->GetTexDataAsAlpha8(&px, &w, &h);
  if (fontTex) glDeleteTextures(1, &fontTex);
  fontTex = 0;
  glGenTextures(1, &fontTex);
  glBindTexture(GL_TEXTURE_2D, fontTex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, px);
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  // The pixels live on in the GL texture; the next change of sizes bakes a new atlas.
  b.atlas->ClearTexData();
  b.atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTex)));
  retired = std::move(atlas);
  atlas = std::move(b.atlas);
  io.Fonts = atlas.get();
  fonts = std::move(b.fonts);
  baked = std::move(b.sizes);
}

void UiView::Impl::releaseGl() {
  if (fontTex) glDeleteTextures(1, &fontTex);
  fontTex = 0;
}

void UiView::prepareFonts(const Scene& scene, int windowWidth, int windowHeight) {
  Impl& u = *impl_;
  u.retired.reset();          // the frame that could still point into it has been drawn
  FontPlan& want = u.wanted;  // kept from frame to frame, so a steady frame allocates nothing
  fontSizesFor(scene, windowWidth, windowHeight, want);
  if (u.ready.atlas) {
    BakedAtlas b = std::move(u.ready);
    if (u.readyFor == want) {
      u.asked = want;
      u.install(std::move(b));
      return;
    }
  }
  if (want != u.asked || u.atlas->Fonts.empty()) {
    u.asked = want;
    u.install(bakeAtlas(u.fontData, u.haveLato, want));
  }
}

// The colour of a control's background picture in its state: disabled, else pressed, else
// highlighted (pointer over it), else selected, else normal. As in the common UI engines the state
// colour multiplies the picture's own colour; where a scene gives the picture the normal colour
// itself, it is not applied twice. Pressed and disabled colours left at the engine defaults (plain
// greys, made for white pictures) are drawn as a darker highlight and a faded normal instead, so a
// coloured or dark button keeps its colour.
Colour UiView::Impl::background(const NodeData& n, Colour picture, int i, const Scene& scene) const {
  const ColourBlock c = n.button ? n.button->colours : ColourBlock{};
  const ColourBlock defaults;
  const Colour base = picture == c.normal ? Colour{1, 1, 1, 1} : picture;
  // A black state colour (the Back direction's, say) would multiply a tinted picture into a black
  // hole: the tile keeps the picture's own tint, deepened, so it still reads as a dark tile.
  auto over = [&](Colour state) {
    if (state.r + state.g + state.b <= 0.0f && !(base == Colour{1, 1, 1, 1}))
      return Colour{base.r * kBlackTileDepth, base.g * kBlackTileDepth, base.b * kBlackTileDepth, base.a * state.a};
    return mul(base, state);
  };
  const UiPlaced& me = model->placed()[i];
  if (!me.usable) {
    if (!(c.disabled == defaults.disabled)) return over(c.disabled);
    const Colour normal = over(c.normal);
    const float grey = luminance(normal);
    return {normal.r + (grey - normal.r) * 0.5f, normal.g + (grey - normal.g) * 0.5f,
            normal.b + (grey - normal.b) * 0.5f, normal.a * 0.45f};
  }
  if (me.pressed) {
    if (!(c.pressed == defaults.pressed)) return over(c.pressed);
    const Colour lit = over(c.highlighted);
    return {lit.r * 0.8f, lit.g * 0.8f, lit.b * 0.8f, lit.a};
  }
  if (me.hovered) return over(c.highlighted);
  if (scene.selected().data() == &n) return over(c.selected);
  return over(c.normal);
}

float UiView::Impl::drawText(ImDrawList* dl, const TextData& t, const ScreenBox& box, float px, float alpha,
                             BarIcon icon) {
  if (t.text.empty() || px < 1.0f) return box.y0;
  // The lines are kept while the text, its size and its box's width stay: a steady frame reads no
  // markup and wraps nothing (nor allocates).
  Wrapped& kept = wrapped[&t];
  const float width = box.x1 - box.x0;
  if (kept.text != t.text || kept.px != px || kept.width != width || kept.atlas != atlas.get()) {
    auto measure = [&](std::string_view s, int style) {
      return font(style, px)->CalcTextSizeA(px, FLT_MAX, 0.0f, s.data(), s.data() + s.size()).x;
    };
    kept.text = t.text;
    kept.px = px;
    kept.width = width;
    kept.atlas = atlas.get();
    // A little slack so a line that just fits the box at one size is not broken at another.
    kept.lines = wrapText(parseMarkup(t.text), width + 1.0f, measure);
  }
  const std::vector<TextLine>& lines = kept.lines;
  const float step = px * kLineSpacing;
  const float blockH = step * static_cast<float>(lines.size()) - (step - px);
  float y;
  switch (t.align) {
    case TextAlign::TopLeft:
    case TextAlign::Top:
    case TextAlign::TopRight:
      y = box.y0;
      break;
    case TextAlign::BottomLeft:
    case TextAlign::Bottom:
    case TextAlign::BottomRight:
      y = box.y1 - blockH;
      break;
    default:
      y = (box.y0 + box.y1 - blockH) * 0.5f;
      break;
  }
  const Colour base = t.colour;
  // A text on a band takes the band's look for its letters; one without, a soft shadow of the
  // letters' opposite (dark letters a pale glow).
  const BandLook look = t.band.a > 0 ? bandLook(base, t.band) : BandLook{t.band, t.shadow};
  const bool lightShadow = luminance(base) < 0.3f;
  const Colour shadow = lightShadow ? Colour{1, 1, 1, 0.5f * base.a} : Colour{0, 0, 0, kSoftShadow.a * base.a};
  // A one-line label with an icon moves over by half the icon, so the two stay centred together.
  if (lines.size() != 1) icon = BarIcon::None;
  const float iconSize = px * 0.9f, iconGap = px * 0.38f;
  const float shift = icon == BarIcon::None ? 0.0f : (iconSize + iconGap) * 0.5f;
  auto alignedX = [&](const TextLine& line) {
    switch (t.align) {
      case TextAlign::TopLeft:
      case TextAlign::Left:
      case TextAlign::BottomLeft:
        return box.x0;
      case TextAlign::TopRight:
      case TextAlign::Right:
      case TextAlign::BottomRight:
        return box.x1 - line.width;
      default:
        return (box.x0 + box.x1 - line.width) * 0.5f;
    }
  };
  auto xFor = [&](const TextLine& line) { return shift + alignedX(line); };
  auto pass = [&](float dx, float dy, Colour c) {
    if (c.a * alpha <= 0.0f) return;  // an unseen copy (a faded control, a hidden twin) costs nothing
    float ly = y;
    for (const TextLine& line : lines) {
      const float lx = xFor(line);
      for (const LinePiece& p : line.pieces)
        dl->AddText(font(p.style, px), px, ImVec2(lx + p.x + dx, ly + dy), rgba(c, alpha), p.text.data(),
                    p.text.data() + p.text.size());
      ly += step;
    }
  };
  if (t.band.a > 0) {
    // A soft band just round the lines, so light letters read on any sky.
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    const float padX = px * 0.7f, padY = px * 0.28f;
    float x0 = box.x0, x1 = box.x0 + widest;
    if (t.align == TextAlign::Top || t.align == TextAlign::Center || t.align == TextAlign::Bottom) {
      x0 = (box.x0 + box.x1 - widest) * 0.5f;
      x1 = x0 + widest;
    } else if (t.align == TextAlign::TopRight || t.align == TextAlign::Right ||
               t.align == TextAlign::BottomRight) {
      x0 = box.x1 - widest;
      x1 = box.x1;
    }
    dl->AddRectFilled(ImVec2(x0 - padX, y - padY), ImVec2(x1 + padX, y + blockH + padY),
                      rgba(look.band, alpha), px * 0.5f);
  }
  if (t.shadow && look.shadow) {
    // One soft shadow a little below the letters: four faint copies close about one point blur
    // its edge, with no outline round the letters.
    const float off = std::max(1.0f, px * 0.06f), r = std::max(0.5f, px * 0.025f);
    Colour faint = shadow;
    faint.a *= 0.35f;
    static const float kSpread[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (const auto& o : kSpread) pass(off * 0.6f + o[0] * r, off + o[1] * r, faint);
  }
  pass(0, 0, base);
  if (icon != BarIcon::None)
    drawBarIcon(dl, icon, ImVec2(xFor(lines[0]) - iconGap - iconSize * 0.5f, y + px * 0.55f), iconSize,
                rgba(base, alpha));
  return y + blockH;
}

void UiView::Impl::drawNode(ImDrawList* dl, const Scene& scene, int i) {
  const UiPlaced& me = model->placed()[i];
  const NodeData& d = *scene.nodes()[i];
  const ScreenBox box = screen(me.box);
  const ScreenBox clip = screen(me.clip);
  const float shown = model->drawnAlpha(i);  // a resting control fades with the others
  if (empty(intersect(box, clip))) {
    if (!d.text) return;  // a text may overflow its box; draw it and let the clip decide
  }
  dl->PushClipRect(ImVec2(clip.x0, clip.y0), ImVec2(clip.x1, clip.y1), true);
  const float rounding = std::min(kRoundingRef * scale, std::min(box.x1 - box.x0, box.y1 - box.y0) * 0.5f);
  const bool control = isControl(d);
  auto picture = [&](const ImageData& img, float fade) {
    const float alpha = shown * fade;
    if (!img.enabled) return;
    const Colour c = control ? background(d, img.colour, i, scene) : img.colour;
    if (c.a * alpha <= 0.001f) return;
    // Only the part on screen is drawn: a picture may be scaled far past the window (a cover).
    const ScreenBox v = intersect(box, clip);
    if (empty(v)) return;
    if (const unsigned tex = textures->get(img.sprite)) {
      const float w = box.x1 - box.x0, h = box.y1 - box.y0;
      const ImVec2 uv0((v.x0 - box.x0) / w, (v.y0 - box.y0) / h),
          uv1((v.x1 - box.x0) / w, (v.y1 - box.y0) / h);
      dl->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(tex)), ImVec2(v.x0, v.y0),
                   ImVec2(v.x1, v.y1), uv0, uv1, rgba(c, alpha));
    } else {
      // A corner is rounded where it is the box's own and not the window's: a page that fills the
      // window is square to its corners.
      const bool left = v.x0 == box.x0 && v.x0 > 0, right = v.x1 == box.x1 && v.x1 < winW;
      const bool top = v.y0 == box.y0 && v.y0 > 0, bottom = v.y1 == box.y1 && v.y1 < winH;
      const bool atLeft = v.x0 == box.x0, atRight = v.x1 == box.x1, atTop = v.y0 == box.y0,
                 atBottom = v.y1 == box.y1;
      ImDrawFlags corners = 0;
      if (atLeft && atTop && (left || top)) corners |= ImDrawFlags_RoundCornersTopLeft;
      if (atRight && atTop && (right || top)) corners |= ImDrawFlags_RoundCornersTopRight;
      if (atLeft && atBottom && (left || bottom)) corners |= ImDrawFlags_RoundCornersBottomLeft;
      if (atRight && atBottom && (right || bottom)) corners |= ImDrawFlags_RoundCornersBottomRight;
      if (!corners) corners = ImDrawFlags_RoundCornersNone;
      dl->AddRectFilled(ImVec2(v.x0, v.y0), ImVec2(v.x1, v.y1), rgba(c, alpha), rounding, corners);
    }
  };
  // A page over the whole window lets the room show through, softened: it is drawn a little
  // clear of opaque (and what lies under it not at all).
  auto page = [&](const ImageData* img) { return i == veil && coversAll(scene, i, img) ? kVeilAlpha : 1.0f; };
  if (d.image) picture(*d.image, page(d.image.get()));
  if (d.rawImage) picture(*d.rawImage, page(d.rawImage.get()));

  // A dropdown whose picture is switched off is hidden (its parts are off and it is unusable):
  // nothing of it is drawn.
  if (d.dropdown && !(d.image && !d.image->enabled)) {
    const DropdownData& dd = *d.dropdown;
    Colour bg = background(
        d, d.image && d.image->enabled ? d.image->colour : Colour{0.12f, 0.13f, 0.18f, 0.88f}, i, scene);
    if (!d.image)
      dl->AddRectFilled(ImVec2(box.x0, box.y0), ImVec2(box.x1, box.y1), rgba(bg, shown), rounding);
    const Colour fg =
        luminance(bg) > 0.55f && bg.a > 0.3f ? Colour{0.1f, 0.1f, 0.14f, 1} : Colour{0.96f, 0.96f, 0.98f, 1};
    const float h = box.y1 - box.y0;
    const float px = dropdownFontSize(d.rect ? d.rect->sizeDelta.y : 52.0f) * scale;
    const float pad = h * 0.3f;
    if (dd.value >= 0 && dd.value < static_cast<int>(dd.options.size())) {
      const std::string& label = dd.options[dd.value];
      ScreenBox tb{box.x0 + pad, box.y0, box.x1 - h, box.y1};
      dl->PushClipRect(ImVec2(tb.x0, tb.y0), ImVec2(tb.x1, tb.y1), true);
      dl->AddText(font(kRegular, px), px, ImVec2(tb.x0, (box.y0 + box.y1 - px) * 0.5f), rgba(fg, shown),
                  label.data(), label.data() + label.size());
      dl->PopClipRect();
    }
    // The chevron.
    const float cx = box.x1 - h * 0.5f, cy = (box.y0 + box.y1) * 0.5f, r = h * 0.14f;
    dl->AddTriangleFilled(ImVec2(cx - r, cy - r * 0.5f), ImVec2(cx + r, cy - r * 0.5f),
                          ImVec2(cx, cy + r * 0.6f), rgba(fg, shown * 0.85f));
  }

  if (d.toggle) {
    const float h = box.y1 - box.y0;
    const float s = std::min(h * 0.6f, 36.0f * scale);
    const ImVec2 a(box.x0 + (h - s) * 0.5f, box.y0 + (h - s) * 0.5f), b(a.x + s, a.y + s);
    const Colour frame = background(d, Colour{0.95f, 0.95f, 0.97f, 0.9f}, i, scene);
    dl->AddRectFilled(a, b, rgba(Colour{0.1f, 0.1f, 0.14f, 0.55f}, shown), s * 0.22f);
    dl->AddRect(a, b, rgba(frame, shown), s * 0.22f, 0, std::max(1.5f, s * 0.07f));
    if (d.toggle->isOn) {
      const Colour mark{0.98f, 0.98f, 1.0f, 1};
      dl->AddLine(ImVec2(a.x + s * 0.24f, a.y + s * 0.52f), ImVec2(a.x + s * 0.43f, a.y + s * 0.72f),
                  rgba(mark, shown), std::max(2.0f, s * 0.11f));
      dl->AddLine(ImVec2(a.x + s * 0.43f, a.y + s * 0.72f), ImVec2(a.x + s * 0.78f, a.y + s * 0.3f),
                  rgba(mark, shown), std::max(2.0f, s * 0.11f));
    }
  }

  float bottom = box.y1;
  if (d.text && d.text->enabled) {
    const BarIcon icon = d.parent ? barIconFor(d.parent->name, d.text->text) : BarIcon::None;
    const UiPlaced* owner = me.handler >= 0 ? &model->placed()[me.handler] : nullptr;
    if (owner && owner->iconOnly && icon != BarIcon::None) {
      // A bar folded to icons: the icon alone, in the middle of its square.
      const ScreenBox b = screen(owner->box);
      drawBarIcon(dl, icon, ImVec2((b.x0 + b.x1) * 0.5f, (b.y0 + b.y1) * 0.5f), (b.y1 - b.y0) * 0.46f,
                  rgba(d.text->colour, shown));
    } else {
      bottom = std::max(bottom, drawText(dl, *d.text, box, d.text->fontSize * scale * std::fabs(me.box.scaleY),
                                         shown, icon));
    }
  }
  if (me.scrollView >= 0) measure(scene, i, bottom);

  if (d.scrollView) {
    // A slim bar along the right edge when there is more to read than the view holds.
    const auto& measured = model->measuredContent();
    auto it = measured.find(&d);
    const float view = me.box.h;
    const float content = std::max(it != measured.end() ? it->second : 0.0f, d.scrollView->contentHeight);
    if (content > view + 1.0f) {
      const float h = box.y1 - box.y0, w = std::max(3.0f, 6.0f * scale);
      const float thumb = std::max(h * view / content, 24.0f * scale);
      const float t = 1.0f - d.scrollView->verticalNormalizedPosition;
      const float y0 = box.y0 + (h - thumb) * t;
      dl->AddRectFilled(ImVec2(box.x1 - w - 2 * scale, box.y0), ImVec2(box.x1 - 2 * scale, box.y1),
                        rgba(Colour{1, 1, 1, 0.12f}, shown), w * 0.5f);
      dl->AddRectFilled(ImVec2(box.x1 - w - 2 * scale, y0), ImVec2(box.x1 - 2 * scale, y0 + thumb),
                        rgba(Colour{1, 1, 1, 0.55f}, shown), w * 0.5f);
    }
  }

  if (control && me.focused) {
    // The keyboard and controller focus, clear on the white page and on the night sky alike: a
    // light line round the control and a dark one round that, with a soft dark halo, all
    // following the control's own corners.
    const float t = std::max(2.0f, 3.0f * scale), gap = std::max(1.0f, 2.0f * scale);
    auto ring = [&](float out, float width, Colour c) {
      dl->AddRect(ImVec2(box.x0 - out, box.y0 - out), ImVec2(box.x1 + out, box.y1 + out), rgba(c, shown),
                  rounding + out, 0, width);
    };
    ring(gap + 2.5f * t, 2 * t, kFocusHalo);
    ring(gap + 1.5f * t, t, kFocusDark);
    ring(gap + 0.5f * t, t, kFocusLight);
  }
  dl->PopClipRect();
}

// The open dropdown list, over everything: a dark frame with a row for each entry, the lit one
// marked, cut to the frame where the list scrolls.
void UiView::Impl::drawList(ImDrawList* dl) {
  const UiList* list = model->openList();
  if (!list || !list->dropdown->dropdown) return;
  const DropdownData& data = *list->dropdown->dropdown;
  const ScreenBox frame = screen(list->box);
  const float px = list->fontSize * scale;
  ImFont* f = font(kRegular, px);
  const float rounding = kRoundingRef * scale * 0.75f;
  dl->PushClipRect(ImVec2(0, 0), ImVec2(winW, winH), false);
  dl->AddRectFilled(ImVec2(frame.x0, frame.y0), ImVec2(frame.x1, frame.y1),
                    rgba(Colour{0.09f, 0.1f, 0.14f, 1}), rounding);
  dl->PushClipRect(ImVec2(frame.x0, frame.y0 + list->pad * scale * 0.5f),
                   ImVec2(frame.x1, frame.y1 - list->pad * scale * 0.5f), true);
  for (int k = 0; k < list->count && k < static_cast<int>(data.options.size()); ++k) {
    const ScreenBox row = screen(list->row(k));
    if (row.y1 < frame.y0 || row.y0 > frame.y1) continue;
    if (k == list->highlight)
      dl->AddRectFilled(ImVec2(row.x0, row.y0), ImVec2(row.x1, row.y1),
                        rgba(Colour{0.42f, 0.54f, 0.82f, 0.7f}), rounding * 0.6f);
    const std::string& label = data.options[k];
    dl->AddText(f, px, ImVec2(row.x0 + list->pad * scale, (row.y0 + row.y1 - px) * 0.5f),
                rgba(Colour{0.96f, 0.96f, 0.98f, 1}), label.data(), label.data() + label.size());
  }
  dl->PopClipRect();
  dl->PopClipRect();
}

void UiView::layout(UiModel& model, const Scene& scene, int windowWidth, int windowHeight) {
  Impl& u = *impl_;
  u.model = &model;
  model.setView(windowWidth, windowHeight);
  u.winW = model.viewWidth();
  u.winH = model.viewHeight();
  u.scale = model.scale();
  model.layout(scene);
  u.veil = -1;
  const auto& nodes = scene.nodes();
  for (int i = static_cast<int>(std::min(nodes.size(), model.placed().size())) - 1; i >= 0 && u.veil < 0; --i)
    if (u.coversAll(scene, i, nodes[i]->image.get()) || u.coversAll(scene, i, nodes[i]->rawImage.get()))
      u.veil = i;
}

bool UiView::Impl::coversAll(const Scene& scene, int i, const ImageData* img) const {
  const UiPlaced& me = model->placed()[i];
  const NodeData& d = *scene.nodes()[i];
  if (!me.shown || me.alpha < 0.999f || isControl(d)) return false;
  // A plain fill: a picture may have clear parts.
  if (!img || !img->enabled || img->sprite || img->colour.a < 0.999f) return false;
  const ScreenBox v = screen(me.visible());
  return v.x0 <= 0 && v.y0 <= 0 && v.x1 >= winW && v.y1 >= winH;
}

bool UiView::coversWindow(const Scene&) const { return impl_->veil >= 0; }

void UiView::build(const Scene& scene) {
  Impl& u = *impl_;
  if (!u.model) return;
  if (u.model->placed().size() != scene.nodes().size()) u.model->layout(scene);  // laid out for another scene

  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(u.winW, u.winH));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  // ImGui only draws: the pointer, keys and controller go to the UI model.
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                 ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoFocusOnAppearing |
                                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoInputs;
  ImGui::Begin("##canvas", nullptr, flags);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  u.measuring.clear();
  // What lies under a page over the whole window is hidden by it: only the room shows through.
  for (int i : u.model->drawOrder())
    if (u.model->drawnAlpha(i) > 0.001f && i >= u.veil) u.drawNode(dl, scene, i);
  u.drawList(dl);
  ImGui::End();
  ImGui::PopStyleVar(2);
  u.model->takeMeasuredContent(u.measuring);
}

void UiView::Impl::measure(const Scene& scene, int i, float bottomPx) {
  const auto& placed = model->placed();
  const UiPlaced& me = placed[i];
  const UiPlaced& view = placed[me.scrollView];
  const float top = view.box.y + view.box.h;
  // In reference pixels, y up; the content's own position before the scroll moved it.
  const float bottom = (winH - bottomPx) / scale - me.scrollShift;
  float& slot = measuring[scene.nodes()[me.scrollView].get()];
  slot = std::max(slot, top - bottom);
}

}  // namespace cr
