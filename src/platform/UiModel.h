// The UI's interaction model: where the canvas's nodes lie in the 1920 x 1080 reference layout,
// which control the pointer reaches (the topmost shown one under it), the selection and how the
// keys and the controller move it, the open dropdown list, scroll views, and the queue of input
// that waits for the next frame. Plain C++ over the scene's control models: the headless runner
// and the desktop runtime drive the same model, and a drawer only shows what `layout()` placed.
//
// Coordinates are reference pixels with y up from the canvas's bottom edge, as layout rectangles
// have them; the canvas is 1920 x 1080 on a 16:9 view (UiLayout.h says how other shapes scale).
//
// What a user can reach: a control is navigable when it is shown (active in the hierarchy, inside
// the canvas, its picture on, its group opacity above 0), usable (interactable, not behind a group
// with interactivity off) and uncovered (a press at the middle of what shows of it would reach it).
// While a panel is open (the topmost shown panel with a navigable control in it, see PanelData)
// the keys and the controller only reach the controls of that panel.
//
// Shortcuts: a button may list keys that press it (ButtonData::shortcuts) while a user could press
// it (shown, usable, not covered, not behind an open panel; faded out is fine), before the keys
// move the selection: the arrows and W, A, S, D press the Up, Down, Left and Right buttons while
// those are offered (and select the button they pressed), Space the pause button, H the help
// button. Space and H never move or press the selection; Enter presses it.
//
// The controls at rest (UiRest.h): while the program allows it and no panel is open, the controls
// fade after a few quiet seconds (all but those kept shown, such as the direction buttons while
// they are offered). Any input brings them back at once. While they rest, a press of the pointer
// on a resting control, and Enter with the selection on one, only wake them: nothing unseen is
// pressed. The other keys wake them and act as usual: Tab, the arrows and the page keys move the
// selection (which shows at once), a shortcut presses its own button. Scripted input acts as
// written and wakes them too.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Owned.h"
#include "platform/Scene.h"
#include "platform/UiKey.h"
#include "platform/UiLayout.h"
#include "platform/UiRest.h"

namespace cr {

class Platform;
struct UiHeights;

// A rectangle in reference pixels, y up.
struct UiRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool contains(Vector2 p) const { return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1; }
  bool empty() const { return x1 - x0 < 0.5f || y1 - y0 < 0.5f; }
  Vector2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};
UiRect rectOf(const UiBox& b);
UiRect intersect(const UiRect& a, const UiRect& b);

bool parseUiKey(std::string_view name, UiKey& out);
std::string_view uiKeyName(UiKey k);
// Every key name, for messages.
std::string_view uiKeyNames();

// One node as laid out, by node index (creation order, which is drawing order: later on top).
struct UiPlaced {
  bool shown = false;     // under the canvas and active in the hierarchy
  UiBox box;              // where its layout rectangle lands
  UiRect clip;            // what of it may show: the canvas, narrowed by the scroll views above it
  float alpha = 1;        // the product of the group opacities down to it
  int handler = -1;       // the control a press here goes to: this node or its nearest control ancestor
  int scrollView = -1;    // the nearest scroll view above, whose content this node is part of
  float scrollShift = 0;  // how far that scroll view has moved its content up
  bool usable = false;    // a control a user could use now (interactable and reachable)
  bool hovered = false;   // a control under the pointer
  bool pressed = false;   // a control held down by the pointer
  bool focused = false;   // the selected control, navigable
  bool rests = false;     // a control, or part of one, that fades while the controls rest
  bool iconOnly = false;  // a button of the control bar folded to its icon: its label is not drawn
  bool quiet = false;     // a control, or part of one, that stays faintly in sight while the others rest
  UiRect visible() const { return intersect(rectOf(box), clip); }
};

// The open dropdown list: its frame, its rows and the one lit.
struct UiList {
  NodeData* dropdown = nullptr;
  int node = -1;       // the dropdown's node index
  UiRect box;          // the list's frame
  float fontSize = 0;  // of the entries
  float rowHeight = 0, pad = 0;
  float scroll = 0;  // how far the rows have scrolled up
  int highlight = 0;
  int count = 0;
  // Row k before clipping to the frame.
  UiRect row(int k) const;
  // The row under `p`, or -1.
  int rowAt(Vector2 p) const;
};

// A scroll view as laid out, for the wheel and the page keys.
struct UiScroll {
  int node = -1;
  UiRect box;  // what shows of it
  float view = 0, content = 0;
};

// The control bar: a row of same-sized buttons along the top edge, in groups from the left edge
// and from the right, each group's buttons in order outwards from its edge. Reference pixels.
struct UiBar {
  std::vector<std::vector<const NodeData*>> left, right;
  Vector2 button{180, 60};  // a button's size with its label
  float centreY = 52;       // the row's centre, below the top edge of the buttons' parent
  float margin = 40;        // from the left and right edges
  float gap = 12;           // between the buttons of a group
  float groupGap = 44;      // between two groups, and the least between the two sides
};

// A centred row of same-sized buttons in units (the direction buttons, in pairs) along the bottom
// edge: the shown ones close up, and where the canvas is too narrow for one line the units share
// out over two or more, the first ones on top. Reference pixels.
struct UiFlow {
  std::vector<std::vector<const NodeData*>> units;
  Vector2 button{156, 64};
  float centreY = 196;  // the bottom line's centre, above the bottom edge of the buttons' parent
  float gap = 10;       // between the buttons of a unit
  float unitGap = 44;   // between two units
  float lineGap = 14;   // between two lines
  float margin = 40;    // the least from the left and right edges
};

// A card of controls in two columns under the bar's right end (the options) that, in a window
// taller than wide, stacks its controls in one column at the right edge, where they keep off the
// figure's face. In two columns every control keeps its own rectangle. Reference pixels.
struct UiStack {
  const NodeData* card = nullptr;
  struct Entry {
    const NodeData* node;
    int rows = 1;  // how many rows it takes in the column
  };
  std::vector<Entry> entries;  // in the column's order, from the top
  float cellWidth = 340, rowPitch = 72, gap = 12, pad = 24;
  Vector2 corner{-40, -100};  // the card's top-right corner from the canvas's top-right corner
};

class UiModel {
 public:
  UiModel();
  ~UiModel();
  UiModel(const UiModel&) = delete;
  UiModel& operator=(const UiModel&) = delete;

  // ---- the view ----
  // The size of the window (or screen) the canvas fills, in the units pointer events come in.
  void setView(int width, int height);
  float scale() const { return scale_; }  // view units per reference pixel
  float viewWidth() const { return viewW_; }
  float viewHeight() const { return viewH_; }
  Vector2 canvasSize() const { return {viewW_ / scale_, viewH_ / scale_}; }
  // A point of the view (y down from its top edge) in reference pixels.
  Vector2 toReference(float x, float yDown) const { return {x / scale_, (viewH_ - yDown) / scale_}; }

  // ---- layout: for the drawer once a frame, and before input is carried out ----
  void layout(const Scene& scene);
  const std::vector<UiPlaced>& placed() const { return placed_; }
  const std::vector<int>& drawOrder() const { return order_; }  // the shown nodes, bottom first
  const std::vector<UiScroll>& scrolls() const { return scrolls_; }
  const UiList* openList() const { return list_.dropdown ? &list_ : nullptr; }
  // The selected control's rectangle when it is navigable: where a focus ring belongs.
  bool focusRect(UiRect& out) const;
  // How far each scroll view's content reaches below its top, as the drawer measured its texts
  // (swapped in, so the drawer's map is reused); the larger of this and the view's own content
  // height is what it scrolls over.
  void takeMeasuredContent(UiHeights& heights);
  const UiHeights& measuredContent() const { return *measured_; }

  // How opaque node i is drawn: its group opacity, and for a resting control the rest's fade.
  float drawnAlpha(int i) const {
    if (!placed_[i].rests) return placed_[i].alpha;
    const float rest = rest_.opacity();
    return placed_[i].alpha * (placed_[i].quiet && rest < kQuietOpacity ? kQuietOpacity : rest);
  }
  static constexpr float kQuietOpacity = 0.55f;  // a quiet control's opacity while the others rest

  // ---- the controls at rest ----
  // Whether the program lets the controls rest now (the practice runs); an open panel keeps them
  // shown whatever this says.
  void allowRest(bool allowed);
  // The user's setting that keeps the controls shown.
  void keepControlsShown(bool keep) { rest_.setKeepShown(keep); }
  // A control that stays shown while the others rest (it is part of what the practice shows).
  void staysShownAtRest(Node control);
  // A control that stays quietly in sight while the others rest, drawn faint (a status, such as
  // the count-down of a routine or a sleep timer); for input it rests as the others do.
  void staysQuietAtRest(Node control);
  const UiRest& rest() const { return rest_; }

  // ---- the control bar ----
  // The bar's buttons are laid out by the bar, not by their own rectangles: the shown ones close
  // up towards their edge (a hidden button leaves no hole), and where the canvas is too narrow
  // for the labels every button folds to a square that shows only its icon.
  void setBar(UiBar bar) { bar_ = std::move(bar); }
  bool barFolded() const { return barFolded_; }  // at the last layout
  void addFlow(UiFlow flow) { flows_.push_back(std::move(flow)); }
  void setStack(UiStack stack) { stack_ = std::move(stack); }
  // Input the model does not queue itself (a controller's buttons and stick): it wakes the controls.
  void stir() { stirred_ = true; }

  // The navigable controls in drawing order, inside the open panel when one is (after layout()).
  std::vector<int> navigable(const Scene& scene) const;
  // The control a press at `p` reaches, or -1 (nothing there, or something that is not usable).
  int hit(Vector2 p) const;

  // ---- events from a window: queued, carried out by apply() in the next frame ----
  void pointerMove(Vector2 p);
  void pointerLeave();
  void pointerDown(Vector2 p);
  void pointerUp(Vector2 p);
  void wheel(Vector2 p, float notches);  // positive scrolls towards the top
  // A key going down (the caller drops the keyboard's repeats where they would race). False when
  // the key is not the UI's but the program's (Escape with no list open, Back, M, ?, F11): then
  // deliver it with programKey(). Escape closes an open list at once.
  bool key(UiKey k);
  // Closes the open list; false when none was open.
  bool closeList();
  // Between the frame's time step and its update: counts the controls' quiet time on, with the
  // panels as they stand, and carries out the queued input. Returns how many of the queued events
  // acted.
  int apply(Platform& p);

  // ---- scripted input: carried out at once, through the same paths as a user's ----
  // A click at `at`: false when it reached nothing. `reached` names the control it reached.
  bool click(Platform& p, Vector2 at, Node* reached = nullptr);
  // Selects and clicks a button a user could reach now, as a click on it would: navigable (shown,
  // usable, uncovered, inside the open panel when one is open) with no dropdown list open. False,
  // and nothing done, otherwise.
  bool press(Platform& p, Node n);
  // A key as a user's: the UI's keys act on the UI, the others go to the program.
  bool pressKey(Platform& p, UiKey k);
  // Delivers a key that is not the UI's to the program; false when nothing takes it.
  static bool programKey(Platform& p, UiKey k);

 private:
  enum class Ev { Down, Up, Wheel, Key };
  struct Event {
    Ev ev;
    Vector2 at{};
    float amount = 0;
    UiKey key = UiKey::Tab;
  };

  bool onDown(Vector2 p);
  bool onUp(Platform& pf, Vector2 p, Node* reached);
  bool onWheel(Platform& pf, Vector2 p, float notches);
  bool onKey(Platform& pf, UiKey k);
  bool activate(Platform& pf, int node);
  bool navigate(Platform& pf, UiKey k);
  bool pressShortcut(Platform& pf, UiKey k);
  bool pressButton(Platform& p, Node n, bool select);
  int keepingPanel(const std::vector<int>& controls) const;
  bool covered(int i) const;
  // A panel shown on the canvas now (its picture on, not faded out by the groups above it): it
  // keeps the controls shown.
  bool shownPanel(const NodeData& d) const;
  bool inPanel(int panel, int control) const;
  int nearest(const std::vector<int>& stops, int cur, UiKey k, bool beyond) const;
  void openListOn(int node);
  void placeList();
  void followHighlight();
  bool pick(int row);
  bool scrollBy(Platform& pf, int node, float normalised);
  int indexOf(const NodeData* n) const;
  bool wakesOnly(const Event& e) const;

  float viewW_ = kReferenceWidth, viewH_ = kReferenceHeight, scale_ = 1;
  std::vector<UiPlaced> placed_;
  std::vector<char> inCanvas_;  // per node, during a layout: under the canvas (kept, so none is allocated)
  std::vector<int> order_;
  std::vector<UiScroll> scrolls_;
  struct NodeIndex;  // node -> its index in the scene of the last layout (UiModel.cpp)
  Owned<NodeIndex> index_;
  Owned<UiHeights> measured_;
  const Scene* scene_ = nullptr;  // the scene of the last layout
  const NodeData* canvas_ = nullptr;       // its canvas
  std::vector<const NodeData*> panels_;  // its panels, shown or not

  std::vector<Event> queue_;
  Vector2 pointer_{};
  bool pointerIn_ = false, pointerMoved_ = false;
  NodeData* held_ = nullptr;  // the control the pointer went down on
  int heldRow_ = -1;          // the list row it went down on
  UiList list_;

  UiRest rest_;
  bool restWanted_ = false;  // what the program last said
  bool panelOpen_ = false;   // a panel was shown at the last layout or the last apply()
  bool stirred_ = false;     // input came since the last apply()
  std::vector<const NodeData*> staysShown_, staysQuiet_;

  // Where a button of the bar or of a flow goes, in its parent's box.
  struct RowPlace {
    const NodeData* node;
    Vector2 anchor;  // a point of the parent's box, in shares of it
    Vector2 centre;  // the button's centre from there
    Vector2 size;
    bool iconOnly = false;
  };
  void placeRows(Vector2 canvas);
  UiBar bar_;
  std::vector<UiFlow> flows_;
  UiStack stack_;
  std::vector<RowPlace> rowPlaces_;  // the shown buttons of the bar and the flows, at the last layout
  bool barFolded_ = false;
};

}  // namespace cr
