// Draws the UI model (platform/UiModel.h) with Dear ImGui: every shown node under "Canvas" in
// creation order (later ones on top), from the rectangles the model placed, in the state it gives
// (hovered, pressed, focused, usable), and the open dropdown list over everything. ImGui only draws
// here: the pointer, the keys and the controller go to the model (DesktopSession feeds them).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

struct ImFontAtlas;

namespace cr {

class TextureCache;

// The font pixel sizes (and, for large ones, the styles) a scene's texts need in a window of the
// given size, and the Lato fonts read from disk and baked into an atlas for them. The baking reads no scene and is safe on
// another thread while no ImGui context exists yet (before the desktop session first attaches an
// App), so the start-up can bake while the window opens.
struct FontWant {
  int px = 0;
  unsigned styles = 0;  // bit s for style s (regular, bold, italic, bold italic)
  bool operator==(const FontWant& o) const { return px == o.px && styles == o.styles; }
};
using FontPlan = std::vector<FontWant>;  // ascending sizes
struct FontBake;
FontPlan fontSizesFor(const Scene& scene, int windowWidth, int windowHeight);
void fontSizesFor(const Scene& scene, int windowWidth, int windowHeight, FontPlan& into);
std::shared_ptr<FontBake> bakeFonts(FontPlan plan);

class UiView {
 public:
  UiView();
  ~UiView();
  UiView(const UiView&) = delete;
  UiView& operator=(const UiView&) = delete;

  // The font atlas the ImGui context is to be made with (ImGui::CreateContext(fontAtlas())): the
  // view replaces the atlas it points to when the texts need other sizes, and owns it.
  ImFontAtlas* fontAtlas();
  // Takes the Lato fonts, read (and perhaps baked) already or else read now; missing fonts fall
  // back to ImGui's own, logged.
  void init(Platform& platform, TextureCache& textures, std::shared_ptr<FontBake> fonts = {});
  // Before ImGui's new frame: takes the atlas baked before init, or bakes a new one when the texts
  // need sizes the atlas does not have (a new window size).
  void prepareFonts(const Scene& scene, int windowWidth, int windowHeight);
  // Frees the font texture; the GL context must be current.
  void releaseGl();
  // After the App's step: lays the model out for a window of this size, for this frame's
  // coversWindow() and build().
  void layout(UiModel& model, const Scene& scene, int windowWidth, int windowHeight);
  // Whether the UI as laid out lies over the whole window as a plain fill (the start page, the
  // cover of the introduction): the 3D scene behind it is then shown softened (a backdrop), and the
  // topmost such fill is drawn as a veil a little clear of opaque.
  bool coversWindow(const Scene& scene) const;
  // Inside the ImGui frame: draws the UI as laid out, and tells the model how tall the texts in
  // its scroll views came out.
  void build(const Scene& scene);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace cr
