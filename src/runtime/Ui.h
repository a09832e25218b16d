// The UI control models of the scene, drawn and hit-tested with Dear ImGui.
//
// Every node under "Canvas" that is active in the hierarchy is drawn in creation order (later ones
// on top), laid out from its layout rectangle (UiLayout.h). A press is taken by the topmost control
// or picture under the pointer; a picture inside a button passes the press to the button, and a
// picture over a control hides it from the pointer, as in the common UI engines. Only controls a
// user could use now (active, interactable, not behind a group with interactivity off) act.
//
// Presses found while drawing a frame are queued and carried out at the start of the next frame,
// between its time step and its update, where the script's input goes too; so every change a
// press makes happens inside a frame and is traced with it.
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

enum class NavMove { Next, Previous, Left, Right, Up, Down };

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
  // After the App's step: places the canvas's nodes in a window of this size, for this frame's
  // coversWindow() and build().
  void layout(const Scene& scene, int windowWidth, int windowHeight);
  // Whether the UI as laid out lies over the whole window as a plain fill (the start page, the
  // cover of the introduction): the 3D scene behind it is then shown softened (a backdrop), and the
  // topmost such fill is drawn as a veil a little clear of opaque.
  bool coversWindow(const Scene& scene) const;
  // Inside the ImGui frame: draws the UI as laid out and notes the presses.
  void build(Scene& scene);
  // Between the App's time step and its update: carries out the presses of the last build.
  void applyPending(Platform& platform);

  // Keyboard and controller: move the current selection, or press it (Enter, A). With a dropdown's
  // list open they move in the list instead. `cancel` (Escape, B) closes an open list and answers
  // whether it did, so the key does not also reach the program.
  void navigate(NavMove move);
  void activate();
  bool cancel();
  // Scrolls the topmost visible scroll view by `pages` of its height (Page Up / Page Down).
  void scrollPages(float pages);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace cr
