#include "platform/UiModel.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/Platform.h"
#include "platform/UiHeights.h"

namespace cr {

namespace {

constexpr float kSeen = 0.001f;          // opacity below which a thing is not there for the pointer
constexpr float kListRowScale = 1.7f;    // a list row, of the entries' font size
constexpr float kListPadScale = 0.35f;   // the list's inner margin, of the font size
constexpr float kListMinWidth = 120.0f;  // reference pixels
constexpr float kListMargin = 16.0f;     // between a list and the canvas's edge
constexpr float kWheelStep = 90.0f;      // reference pixels a wheel notch scrolls: about three lines
constexpr float kPageShare = 0.9f;       // a page key scrolls this share of the view
constexpr float kAsideWeight = 2.0f;     // arrows: how much a step aside counts against one ahead
constexpr float kCone = 3.0f;            // arrows: how far aside a control may lie, of how far ahead

bool isControl(const NodeData& n) { return n.button || n.dropdown || n.toggle; }

// A control whose own picture is switched off is hidden: nothing of it is drawn or reached.
bool pictureOff(const NodeData& n) { return n.image && !n.image->enabled; }

bool hasPicture(const NodeData& n) {
  return (n.image && n.image->enabled && n.image->colour.a > kSeen) ||
         (n.rawImage && n.rawImage->enabled && n.rawImage->colour.a > kSeen);
}

bool usableNow(const NodeData& d) {
  if (!Node(const_cast<NodeData*>(&d)).reachable()) return false;
  if (d.button) return d.button->interactable;
  if (d.dropdown) return d.dropdown->interactable;
  if (d.toggle) return d.toggle->interactable;
  return false;
}

bool descends(const NodeData* n, const NodeData* from) {
  for (; n; n = n->parent)
    if (n == from) return true;
  return false;
}

float gap(float a0, float a1, float b0, float b1) { return std::max({0.0f, b0 - a1, a0 - b1}); }

struct KeyName {
  UiKey key;
  std::string_view name;
};
constexpr std::array<KeyName, 20> kKeyNames{{{UiKey::Tab, "Tab"},       {UiKey::ShiftTab, "Shift+Tab"},
                                             {UiKey::Enter, "Enter"},   {UiKey::Space, "Space"},
                                             {UiKey::Up, "Up"},         {UiKey::Down, "Down"},
                                             {UiKey::Left, "Left"},     {UiKey::Right, "Right"},
                                             {UiKey::W, "W"},           {UiKey::A, "A"},
                                             {UiKey::S, "S"},           {UiKey::D, "D"},
                                             {UiKey::Escape, "Escape"}, {UiKey::Back, "Back"},
                                             {UiKey::F11, "F11"},       {UiKey::M, "M"},
                                             {UiKey::H, "H"},           {UiKey::Question, "?"},
                                             {UiKey::PageUp, "PageUp"}, {UiKey::PageDown, "PageDown"}}};

// The keys that are the program's, not the UI's: these and F11 (the window's).
constexpr std::pair<UiKey, Key> kProgramKeys[] = {{UiKey::Escape, Key::Escape},
                                                  {UiKey::Back, Key::Back},
                                                  {UiKey::M, Key::Mute},
                                                  {UiKey::Question, Key::Question}};

bool isArrow(UiKey k) {
  switch (k) {
    case UiKey::Up:
    case UiKey::Down:
    case UiKey::Left:
    case UiKey::Right:
    case UiKey::W:
    case UiKey::A:
    case UiKey::S:
    case UiKey::D:
      return true;
    default:
      return false;
  }
}

bool isUiKey(UiKey k) {
  if (k == UiKey::F11) return false;
  for (const auto& entry : kProgramKeys)
    if (entry.first == k) return false;
  return true;
}

}  // namespace

UiRect rectOf(const UiBox& b) { return {b.x, b.y, b.x + b.w, b.y + b.h}; }

UiRect intersect(const UiRect& a, const UiRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool parseUiKey(std::string_view name, UiKey& out) {
  for (const KeyName& k : kKeyNames)
    if (k.name == name) {
      out = k.key;
      return true;
    }
  return false;
}

std::string_view uiKeyName(UiKey key) {
  for (const KeyName& k : kKeyNames)
    if (k.key == key) return k.name;
  return {};
}

std::string_view uiKeyNames() {
  return "Tab, Shift+Tab, Enter, Space, Up, Down, Left, Right, W, A, S, D, Escape, Back, F11, M, H, ?, "
         "PageUp, PageDown";
}

UiRect UiList::row(int k) const {
  const float top = box.y1 - pad + scroll - rowHeight * static_cast<float>(k);
  return {box.x0 + pad, top - rowHeight, box.x1 - pad, top};
}

int UiList::rowAt(Vector2 p) const {
  if (!box.contains(p)) return -1;
  const float down = box.y1 - pad + scroll - p.y;
  if (down < 0) return -1;
  const int k = static_cast<int>(down / rowHeight);
  return k < count ? k : -1;
}

// ---- layout ----

void UiModel::setView(int width, int height) {
  viewW_ = static_cast<float>(std::max(width, 1));
  viewH_ = static_cast<float>(std::max(height, 1));
  scale_ = uiScale(width, height);
}

struct UiModel::NodeIndex : std::unordered_map<const NodeData*, int> {};

UiModel::UiModel() : index_(makeOwned<NodeIndex>()), measured_(makeOwned<UiHeights>()) {}
UiModel::~UiModel() = default;

void UiModel::takeMeasuredContent(UiHeights& heights) { measured_->swap(heights); }

int UiModel::indexOf(const NodeData* n) const {
  if (!n) return -1;
  const auto it = index_->find(n);
  return it == index_->end() ? -1 : it->second;
}

void UiModel::layout(const Scene& scene) {
  const auto& nodes = scene.nodes();
  if (scene_ != &scene || index_->size() != nodes.size()) {
    index_->clear();
    for (size_t i = 0; i < nodes.size(); ++i) index_->emplace(nodes[i].get(), static_cast<int>(i));
    if (scene_ != &scene) {
      held_ = nullptr;
      list_ = UiList{};
    }
    scene_ = &scene;
  }
  placed_.assign(nodes.size(), UiPlaced{});
  inCanvas_.assign(nodes.size(), 0);
  std::vector<char>& inCanvas = inCanvas_;
  order_.clear();
  scrolls_.clear();
  const Vector2 size = canvasSize();
  const UiRect canvasRect{0, 0, size.x, size.y};
  const NodeData* canvas = scene.find("Canvas").data();
  canvas_ = canvas;
  panels_.clear();
  panelOpen_ = false;
  placeRows(size);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const NodeData& d = *nodes[i];
    UiPlaced& me = placed_[i];
    const int pi = d.parent ? indexOf(d.parent) : -1;
    const bool underCanvas = pi >= 0 && pi < static_cast<int>(i) && inCanvas[pi];
    if (&d == canvas) {
      inCanvas[i] = 1;
      me.shown = Node(const_cast<NodeData*>(&d)).activeInHierarchy();
      me.box = {0, 0, size.x, size.y, 1, 1};
      me.clip = canvasRect;
    } else if (underCanvas) {
      inCanvas[i] = 1;
      const UiPlaced& parent = placed_[pi];
      me.shown = parent.shown && d.activeSelf;
      UiBox within = parent.box;
      me.clip = parent.clip;
      me.scrollView = parent.scrollView;
      me.scrollShift = parent.scrollShift;
      if (const ScrollViewData* sv = nodes[pi]->scrollView.get()) {
        // Children of a scroll view are clipped to it and move up as it scrolls down.
        me.clip = intersect(parent.clip, rectOf(parent.box));
        me.scrollView = pi;
        float content = sv->contentHeight > 0 ? sv->contentHeight * parent.box.scaleY : 0.0f;
        if (auto it = measured_->find(nodes[pi].get()); it != measured_->end())
          content = std::max(content, it->second);
        me.scrollShift = (1.0f - sv->verticalNormalizedPosition) * std::max(0.0f, content - parent.box.h);
        within.y += me.scrollShift;
      }
      me.box = d.rect ? placeRect(within, *d.rect, {d.localScale.x, d.localScale.y}) : within;
      for (const RowPlace& r : rowPlaces_) {
        if (r.node != &d) continue;
        const float cx = within.x + r.anchor.x * within.w + r.centre.x;
        const float cy = within.y + r.anchor.y * within.h + r.centre.y;
        me.box = {cx - r.size.x * 0.5f, cy - r.size.y * 0.5f, r.size.x, r.size.y, within.scaleX, within.scaleY};
        me.iconOnly = r.iconOnly;
      }
      me.alpha = parent.alpha;
      me.handler = parent.handler;
      me.rests = parent.rests;
      me.quiet = parent.quiet;
    } else {
      continue;
    }
    if (d.group) me.alpha *= std::clamp(d.group->alpha, 0.0f, 1.0f);
    if (isControl(d)) {
      me.handler = static_cast<int>(i);
      me.usable = usableNow(d);
      me.rests = std::find(staysShown_.begin(), staysShown_.end(), &d) == staysShown_.end();
      me.quiet = std::find(staysQuiet_.begin(), staysQuiet_.end(), &d) != staysQuiet_.end();
    }
    if (d.panel) panels_.push_back(&d);
    if (!me.shown) continue;
    order_.push_back(static_cast<int>(i));
    if (d.panel && shownPanel(d)) panelOpen_ = true;
    if (d.scrollView) {
      float content = d.scrollView->contentHeight * me.box.scaleY;
      if (auto it = measured_->find(&d); it != measured_->end()) content = std::max(content, it->second);
      scrolls_.push_back({static_cast<int>(i), me.visible(), me.box.h, content});
    }
  }

  // The open list goes when its dropdown can no longer be used.
  if (list_.dropdown) {
    const int at = indexOf(list_.dropdown);
    if (at < 0 || !placed_[at].shown || !placed_[at].usable || !list_.dropdown->dropdown ||
        pictureOff(*list_.dropdown)) {
      list_ = UiList{};
    } else {
      list_.node = at;
      placeList();
      if (pointerMoved_ && pointerIn_)
        if (const int row = list_.rowAt(pointer_); row >= 0) list_.highlight = row;
    }
  }
  pointerMoved_ = false;
  // An open panel (a menu, the exit panel, the activity panel) keeps the controls shown.
  rest_.setAllowed(restWanted_ && !panelOpen_);

  if (pointerIn_ && !list_.dropdown)
    if (const int h = hit(pointer_); h >= 0) placed_[h].hovered = true;
  if (const int h = indexOf(held_); h >= 0) placed_[h].pressed = placed_[h].shown;
  const int sel = indexOf(scene.selected().data());
  if (sel >= 0) {
    const UiPlaced& s = placed_[sel];
    const UiRect v = s.visible();
    placed_[sel].focused = s.shown && s.usable && s.alpha > kSeen && !pictureOff(*nodes[sel]) && !v.empty() &&
                           hit(v.centre()) == sel;
  }
}

namespace {
// A button of the bar or of a flow that takes its place in the row: one that is shown.
bool takesPlace(const NodeData* n) {
  return n && Node(const_cast<NodeData*>(n)).activeInHierarchy() && !pictureOff(*n);
}

// A unit's width with `buttons` buttons.
float unitWidth(const UiFlow& f, size_t buttons) {
  return static_cast<float>(buttons) * f.button.x + static_cast<float>(buttons > 0 ? buttons - 1 : 0) * f.gap;
}

// Whether the units, shared out over `lines` lines, fit in `room` across.
bool fits(const UiFlow& f, const std::vector<std::vector<const NodeData*>>& units, size_t lines,
                   float room) {
  const size_t perLine = (units.size() + lines - 1) / lines;
  for (size_t from = 0; from < units.size(); from += perLine) {
    float width = 0;
    for (size_t u = from; u < std::min(units.size(), from + perLine); ++u)
      width += (u > from ? f.unitGap : 0.0f) + unitWidth(f, units[u].size());
    if (width > room) return false;
  }
  return true;
}
}  // namespace

void UiModel::placeRows(Vector2 canvas) {
  rowPlaces_.clear();
  // The bar: the width each side takes with its buttons `w` wide, placing them when asked.
  auto side = [&](const std::vector<std::vector<const NodeData*>>& groups, bool fromLeft, float w, bool place) {
    float at = bar_.margin;  // the next button's near edge, from the side's edge
    bool any = false;
    for (const auto& group : groups) {
      bool started = false;
      for (const NodeData* n : group) {
        if (!takesPlace(n)) continue;
        if (!started && any) at += bar_.groupGap - bar_.gap;
        if (place) {
          const float x = at + w * 0.5f;
          rowPlaces_.push_back({n, {fromLeft ? 0.0f : 1.0f, 1}, {fromLeft ? x : -x, -bar_.centreY},
                                {w, bar_.button.y}, barFolded_});
        }
        at += w + bar_.gap;
        started = any = true;
      }
    }
    return any ? at - bar_.gap : 0.0f;
  };
  const float full = side(bar_.left, true, bar_.button.x, false) + side(bar_.right, false, bar_.button.x, false);
  barFolded_ = full + bar_.groupGap > canvas.x;
  const float w = barFolded_ ? bar_.button.y : bar_.button.x;
  side(bar_.left, true, w, true);
  side(bar_.right, false, w, true);

  // The stacked card in a tall canvas: its controls one under another, the card round them.
  if (stack_.card && canvas.y > canvas.x) {
    const UiStack& k = stack_;
    const float x = k.corner.x - k.pad - k.cellWidth * 0.5f;  // the column's centre from the right edge
    float top = k.corner.y - k.pad;                              // the next row's top from the top edge
    for (const UiStack::Entry& e : k.entries) {
      if (!takesPlace(e.node)) continue;
      const float h = static_cast<float>(e.rows) * k.rowPitch - k.gap;
      // A control on the card is placed from the card's corner, the others from the canvas's.
      const Vector2 from = e.node->parent == k.card ? k.corner : Vector2{0, 0};
      rowPlaces_.push_back({e.node, {1, 1}, {x - from.x, top - h * 0.5f - from.y}, {k.cellWidth, h}, false});
      top -= h + k.gap;
    }
    const float height = k.corner.y - top - k.gap + k.pad;
    const float width = k.cellWidth + 2 * k.pad;
    rowPlaces_.push_back(
        {k.card, {1, 1}, {k.corner.x - width * 0.5f, k.corner.y - height * 0.5f}, {width, height}, false});
  }

  for (const UiFlow& f : flows_) {
    std::vector<std::vector<const NodeData*>> units;
    float total = 0;
    for (const auto& unit : f.units) {
      std::vector<const NodeData*> shown;
      for (const NodeData* n : unit)
        if (takesPlace(n)) shown.push_back(n);
      if (shown.empty()) continue;
      total += (total > 0 ? f.unitGap : 0.0f) + unitWidth(f, shown.size());
      units.push_back(std::move(shown));
    }
    if (units.empty()) continue;
    // As few lines as hold the row, the units shared out evenly (the upper lines take the spare).
    const float room = std::max(canvas.x - 2 * f.margin, unitWidth(f, 1));
    size_t lines = 1;
    while (lines < units.size() && !fits(f, units, lines, room)) ++lines;
    const size_t perLine = (units.size() + lines - 1) / lines;
    for (size_t line = 0; line < lines; ++line) {
      const size_t from = line * perLine, to = std::min(units.size(), from + perLine);
      float width = 0;
      for (size_t u = from; u < to; ++u) width += (u > from ? f.unitGap : 0.0f) + unitWidth(f, units[u].size());
      const float y = f.centreY + static_cast<float>(lines - 1 - line) * (f.button.y + f.lineGap);
      float x = -width * 0.5f;
      for (size_t u = from; u < to; ++u) {
        for (const NodeData* n : units[u]) {
          rowPlaces_.push_back({n, {0.5f, 0}, {x + f.button.x * 0.5f, y}, f.button, false});
          x += f.button.x + f.gap;
        }
        x += f.unitGap - f.gap;
      }
    }
  }
}

bool UiModel::focusRect(UiRect& out) const {
  for (int i : order_)
    if (placed_[i].focused) {
      out = placed_[i].visible();
      return true;
    }
  return false;
}

void UiModel::allowRest(bool allowed) {
  restWanted_ = allowed;
  rest_.setAllowed(allowed && !panelOpen_);  // as the last layout found the panels
}

void UiModel::staysShownAtRest(Node control) {
  if (control.data() &&
      std::find(staysShown_.begin(), staysShown_.end(), control.data()) == staysShown_.end())
    staysShown_.push_back(control.data());
}

void UiModel::staysQuietAtRest(Node control) {
  if (control.data() && std::find(staysQuiet_.begin(), staysQuiet_.end(), control.data()) == staysQuiet_.end())
    staysQuiet_.push_back(control.data());
}

// While the controls rest: a press on a resting control, or Enter with the selection on one (or
// on nothing to be seen), only wakes them. The keys that press a button of their own (Space the
// pause button, the arrows the offered direction buttons) act: they press no unseen selection.
bool UiModel::wakesOnly(const Event& e) const {
  if (e.ev == Ev::Down) {
    const int h = hit(e.at);
    return h >= 0 && placed_[h].rests;
  }
  if (e.ev == Ev::Key && e.key == UiKey::Enter && !list_.dropdown) {
    const int sel = scene_ ? indexOf(scene_->selected().data()) : -1;
    return sel < 0 || placed_[sel].rests;
  }
  return false;
}

int UiModel::hit(Vector2 p) const {
  if (!scene_) return -1;
  const auto& nodes = scene_->nodes();
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const int i = *it;
    const UiPlaced& me = placed_[i];
    if (i >= static_cast<int>(nodes.size()) || me.alpha <= kSeen) continue;
    const NodeData& d = *nodes[i];
    const bool control = isControl(d) && !pictureOff(d);
    if (!control && !hasPicture(d)) continue;
    if (!me.visible().contains(p)) continue;
    // The topmost thing here takes the press: a control, the control a picture belongs to, or
    // nobody (a picture of its own, or a control that cannot be used now).
    const int h = me.handler;
    return h >= 0 && placed_[h].usable && !pictureOff(*nodes[h]) ? h : -1;
  }
  return -1;
}

std::vector<int> UiModel::navigable(const Scene& scene) const {
  const auto& nodes = scene.nodes();
  std::vector<int> all;
  for (int i : order_) {
    const UiPlaced& me = placed_[i];
    if (!me.usable || me.alpha <= kSeen || pictureOff(*nodes[i])) continue;
    const UiRect v = me.visible();
    if (v.empty() || hit(v.centre()) != i) continue;
    all.push_back(i);
  }
  const int panel = keepingPanel(all);
  if (panel < 0) return all;
  std::vector<int> inside;
  for (int c : all)
    if (inPanel(panel, c)) inside.push_back(c);
  return inside;
}

// Whether something drawn over control `i` (and not a part of it) hides the middle of what shows
// of it. Unlike a press, this looks past the control's own opacity: a control faded out is still
// there for its shortcut.
bool UiModel::covered(int i) const {
  const UiRect v = placed_[i].visible();
  if (v.empty()) return true;
  const Vector2 c = v.centre();
  const auto& nodes = scene_->nodes();
  for (auto it = order_.rbegin(); it != order_.rend() && *it != i; ++it) {
    const UiPlaced& me = placed_[*it];
    const NodeData& d = *nodes[*it];
    if (me.alpha <= kSeen || me.handler == i || descends(&d, nodes[i].get())) continue;
    if ((isControl(d) && !pictureOff(d)) || hasPicture(d))
      if (me.visible().contains(c)) return true;
  }
  return false;
}

// The topmost open panel that has one of `controls` in it, or -1.
int UiModel::keepingPanel(const std::vector<int>& controls) const {
  const auto& nodes = scene_->nodes();
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const int p = *it;
    const NodeData& panel = *nodes[p];
    if (!panel.panel || placed_[p].alpha <= kSeen || (panel.image && !panel.image->enabled)) continue;
    for (int c : controls)
      if (inPanel(p, c)) return p;
  }
  return -1;
}

bool UiModel::inPanel(int panel, int control) const {
  const auto& nodes = scene_->nodes();
  const NodeData* n = nodes[control].get();
  const NodeData& p = *nodes[panel];
  if (descends(n, &p) ||
      (control > panel && placed_[panel].visible().contains(placed_[control].visible().centre())))
    return true;
  for (const NodeData* m : p.panel->members)
    if (descends(n, m)) return true;
  return false;
}

// ---- events ----

void UiModel::pointerMove(Vector2 p) {
  pointer_ = p;
  pointerIn_ = true;
  pointerMoved_ = true;
  stirred_ = true;
}

void UiModel::pointerLeave() { pointerIn_ = false; }

void UiModel::pointerDown(Vector2 p) {
  pointerMove(p);
  queue_.push_back({Ev::Down, p});
}

void UiModel::pointerUp(Vector2 p) {
  pointerMove(p);
  queue_.push_back({Ev::Up, p});
}

void UiModel::wheel(Vector2 p, float notches) {
  stirred_ = true;
  queue_.push_back({Ev::Wheel, p, notches});
}

bool UiModel::key(UiKey k) {
  stirred_ = true;
  if (k == UiKey::Escape) return closeList();
  if (!isUiKey(k)) return false;
  queue_.push_back({Ev::Key, {}, 0, k});
  return true;
}

bool UiModel::closeList() {
  if (!list_.dropdown) return false;
  list_ = UiList{};
  heldRow_ = -1;
  return true;
}

bool UiModel::shownPanel(const NodeData& d) const {
  if (!d.panel || pictureOff(d)) return false;
  float alpha = 1;
  const NodeData* n = &d;
  for (; n && n != canvas_; n = n->parent) {
    if (!n->activeSelf) return false;
    if (n->group) alpha *= std::clamp(n->group->alpha, 0.0f, 1.0f);
  }
  if (!n || !Node(const_cast<NodeData*>(n)).activeInHierarchy()) return false;
  if (n->group) alpha *= std::clamp(n->group->alpha, 0.0f, 1.0f);
  return alpha > kSeen;
}

int UiModel::apply(Platform& p) {
  // The panels as the frame begins, whether or not a drawer laid the last frame out (a run
  // without a window has none): an open panel keeps the controls shown.
  if (scene_ != &p.scene || index_->size() != p.scene.nodes().size()) {
    layout(p.scene);
  } else {
    panelOpen_ = false;
    for (const NodeData* d : panels_) panelOpen_ = panelOpen_ || shownPanel(*d);
    rest_.setAllowed(restWanted_ && !panelOpen_);
  }
  // The quiet time runs on the real clock: a paused practice still lets the controls rest.
  const bool resting = rest_.resting();
  rest_.advance(p.time.unscaledDeltaTime());
  if (std::exchange(stirred_, false)) rest_.wake();
  if (queue_.empty()) return 0;
  std::vector<Event> events;
  events.swap(queue_);
  int acted = 0;
  bool fresh = false;
  for (const Event& e : events) {
    // Each event meets the UI as the one before it left it.
    if (!fresh) layout(p.scene);
    fresh = true;
    // The controls were resting when this frame's input came: a press on one only wakes them.
    if (resting && wakesOnly(e)) {
      if (e.ev == Ev::Down) held_ = nullptr;
      continue;
    }
    bool did = false;
    switch (e.ev) {
      case Ev::Down:
        did = onDown(e.at);
        break;
      case Ev::Up:
        did = onUp(p, e.at, nullptr);
        break;
      case Ev::Wheel:
        did = onWheel(p, e.at, e.amount);
        break;
      case Ev::Key:
        did = onKey(p, e.key);
        break;
    }
    if (did) {
      ++acted;
      fresh = false;
    }
  }
  return acted;
}

bool UiModel::onDown(Vector2 p) {
  if (list_.dropdown) {
    // A press outside the open list closes it and goes no further.
    heldRow_ = list_.rowAt(p);
    if (heldRow_ < 0) return closeList();
    return false;
  }
  const int h = hit(p);
  held_ = h >= 0 ? scene_->nodes()[h].get() : nullptr;
  return false;
}

bool UiModel::onUp(Platform& pf, Vector2 p, Node* reached) {
  if (list_.dropdown) {
    NodeData* dropdown = list_.dropdown;
    const int row = list_.rowAt(p);
    const bool picked = heldRow_ >= 0 && row == heldRow_ && pick(row);
    heldRow_ = -1;
    if (picked && reached) *reached = Node(dropdown);
    return picked;
  }
  NodeData* was = held_;
  held_ = nullptr;
  if (!was) return false;
  // A click is a press and a release over the same control.
  const int h = hit(p);
  if (h < 0 || scene_->nodes()[h].get() != was) return false;
  if (reached) *reached = Node(was);
  pf.scene.select(Node(was));
  return activate(pf, h);
}

bool UiModel::activate(Platform& pf, int node) {
  (void)pf;
  NodeData* d = scene_->nodes()[node].get();
  if (!usableNow(*d)) return false;
  if (Button b = Node(d).button()) {
    b.click();
  } else if (Toggle t = Node(d).toggle()) {
    t.setIsOn(!t.isOn());
  } else if (Node(d).dropdown()) {
    openListOn(node);
  } else {
    return false;
  }
  return true;
}

void UiModel::openListOn(int node) {
  list_ = UiList{};
  list_.dropdown = scene_->nodes()[node].get();
  list_.node = node;
  list_.highlight = std::max(0, Dropdown(list_.dropdown).value());
  placeList();
  followHighlight();
}

void UiModel::placeList() {
  const UiPlaced& me = placed_[list_.node];
  const UiRect b = rectOf(me.box);
  const RectData* r = list_.dropdown->rect.get();
  list_.count = static_cast<int>(list_.dropdown->dropdown->options.size());
  list_.fontSize = dropdownFontSize(r ? r->sizeDelta.y : 52.0f);
  list_.rowHeight = list_.fontSize * kListRowScale;
  list_.pad = list_.fontSize * kListPadScale;
  const float want = list_.rowHeight * static_cast<float>(list_.count) + 2 * list_.pad;
  const float height = canvasSize().y;
  // Below the dropdown where it fits (or where there is more room), else above it, clear of the
  // canvas's edge and cut to whole rows when it must scroll.
  const float below = b.y0 - kListMargin, above = height - b.y1 - kListMargin;
  const bool down = below >= std::min(want, height * 0.5f) || below >= above;
  float h = want;
  if (const float room = down ? below : above; room < want) {
    const float rows = std::max(1.0f, std::floor((room - 2 * list_.pad) / list_.rowHeight));
    h = rows * list_.rowHeight + 2 * list_.pad;
  }
  const float w = std::max(b.x1 - b.x0, kListMinWidth);
  list_.box = down ? UiRect{b.x0, b.y0 - h, b.x0 + w, b.y0} : UiRect{b.x0, b.y1, b.x0 + w, b.y1 + h};
  list_.scroll = std::clamp(list_.scroll, 0.0f, std::max(0.0f, want - h));
  list_.highlight = std::clamp(list_.highlight, 0, std::max(0, list_.count - 1));
}

// Scrolls the list so the lit row is in the middle of it, as far as the list goes.
void UiModel::followHighlight() {
  const float h = list_.box.y1 - list_.box.y0;
  const float want = list_.rowHeight * static_cast<float>(list_.count) + 2 * list_.pad;
  const float at = list_.pad + list_.rowHeight * (static_cast<float>(list_.highlight) + 0.5f);
  list_.scroll = std::clamp(at - h * 0.5f, 0.0f, std::max(0.0f, want - h));
}

bool UiModel::pick(int row) {
  Dropdown d(list_.dropdown);
  const bool usable = list_.dropdown && usableNow(*list_.dropdown);
  closeList();
  if (!usable || row < 0 || row >= d.optionCount()) return false;
  d.setValue(row);
  return true;
}

bool UiModel::onWheel(Platform& pf, Vector2 p, float notches) {
  if (list_.dropdown) {
    if (!list_.box.contains(p)) return false;
    const float h = list_.box.y1 - list_.box.y0;
    const float want = list_.rowHeight * static_cast<float>(list_.count) + 2 * list_.pad;
    list_.scroll = std::clamp(list_.scroll - notches * list_.rowHeight * 2, 0.0f, std::max(0.0f, want - h));
    return true;
  }
  // The topmost scroll view under the pointer with more to show than it holds.
  for (auto it = scrolls_.rbegin(); it != scrolls_.rend(); ++it)
    if (it->box.contains(p) && it->content > it->view)
      return scrollBy(pf, it->node, notches * kWheelStep / (it->content - it->view));
  return false;
}

bool UiModel::scrollBy(Platform& pf, int node, float normalised) {
  (void)pf;
  ScrollView sv(scene_->nodes()[node].get());
  const float before = sv.verticalNormalizedPosition();
  sv.setVerticalNormalizedPosition(before + normalised);
  return sv.verticalNormalizedPosition() != before;
}

bool UiModel::onKey(Platform& pf, UiKey k) {
  if (list_.dropdown) {
    const int n = list_.count;
    if (n <= 0) return false;
    switch (k) {
      case UiKey::Up:
      case UiKey::W:
      case UiKey::ShiftTab:
        list_.highlight = (list_.highlight + n - 1) % n;
        break;
      case UiKey::Down:
      case UiKey::S:
      case UiKey::Tab:
        list_.highlight = (list_.highlight + 1) % n;
        break;
      case UiKey::PageUp:
      case UiKey::PageDown: {
        const int rows = std::max(1, static_cast<int>((list_.box.y1 - list_.box.y0) / list_.rowHeight) - 1);
        list_.highlight = std::clamp(list_.highlight + (k == UiKey::PageUp ? -rows : rows), 0, n - 1);
        break;
      }
      case UiKey::Enter:
        return pick(list_.highlight);
      default:
        return false;
    }
    followHighlight();
    return true;
  }
  if (pressShortcut(pf, k)) return true;
  switch (k) {
    case UiKey::Enter: {
      const int sel = indexOf(pf.scene.selected().data());
      return sel >= 0 && placed_[sel].focused && activate(pf, sel);
    }
    case UiKey::Space:
    case UiKey::H:
      return false;  // only ever shortcuts
    case UiKey::PageUp:
    case UiKey::PageDown: {
      if (scrolls_.empty()) return false;
      const UiScroll& s = scrolls_.back();
      if (s.content <= s.view) return false;
      const float pages = k == UiKey::PageUp ? 1.0f : -1.0f;
      return scrollBy(pf, s.node, pages * s.view * kPageShare / (s.content - s.view));
    }
    default:
      return navigate(pf, k);
  }
}

// A key that presses a button, when one that lists it could be pressed now: shown, usable and
// uncovered, and inside the open panel when one keeps the keys. The press goes the way a scripted press
// does; an arrow (or W, A, S, D), which would have moved the selection, takes it to the button it
// pressed, as a click would, while Space and H leave it where it is.
bool UiModel::pressShortcut(Platform& pf, UiKey k) {
  const auto& nodes = scene_->nodes();
  std::vector<int> offered;
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const NodeData& d = *nodes[*it];
    if (!d.button || pictureOff(d) || !placed_[*it].usable || covered(*it)) continue;
    const auto& keys = d.button->shortcuts;
    if (std::find(keys.begin(), keys.end(), k) != keys.end()) offered.push_back(*it);
  }
  if (offered.empty()) return false;
  const int panel = keepingPanel(navigable(pf.scene));
  for (int b : offered)
    if (panel < 0 || inPanel(panel, b)) return pressButton(pf, Node(nodes[b].get()), isArrow(k));
  return false;
}

// The nearest of `stops` from stops[cur] in the direction of an arrow key: by the gap between the
// two rectangles along the way and, counted double, the gap aside, so controls in line come first;
// none that lies far more aside than ahead.
// `beyond`: only controls wholly past the current one's far edge; otherwise any whose middle is
// further that way.
int UiModel::nearest(const std::vector<int>& stops, int cur, UiKey k, bool beyond) const {
  const UiRect a = placed_[stops[cur]].visible();
  const Vector2 ac = a.centre();
  float best = FLT_MAX;
  int next = -1;
  for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
    if (i == cur) continue;
    const UiRect b = placed_[stops[i]].visible();
    const Vector2 bc = b.centre();
    float ahead = 0, along = 0, aside = 0, offset = 0;
    switch (k) {
      case UiKey::Left:
      case UiKey::A:
        ahead = ac.x - bc.x, along = a.x0 - b.x1;
        aside = gap(a.y0, a.y1, b.y0, b.y1), offset = bc.y - ac.y;
        break;
      case UiKey::Right:
      case UiKey::D:
        ahead = bc.x - ac.x, along = b.x0 - a.x1;
        aside = gap(a.y0, a.y1, b.y0, b.y1), offset = bc.y - ac.y;
        break;
      case UiKey::Up:
      case UiKey::W:
        ahead = bc.y - ac.y, along = b.y0 - a.y1;
        aside = gap(a.x0, a.x1, b.x0, b.x1), offset = bc.x - ac.x;
        break;
      default:  // Down, S
        ahead = ac.y - bc.y, along = a.y0 - b.y1;
        aside = gap(a.x0, a.x1, b.x0, b.x1), offset = bc.x - ac.x;
        break;
    }
    // Only what lies that way: ahead, and no more than three times as far aside as ahead (edge to
    // edge), so a key never jumps across the screen to a control off in a corner.
    if (ahead <= 1.0f || (beyond && along < -1.0f) || aside > kCone * std::max(0.0f, along) + 1.0f) continue;
    const float score = std::max(0.0f, along) + kAsideWeight * aside + 0.01f * std::fabs(offset);
    if (score < best) {
      best = score;
      next = i;
    }
  }
  return next;
}

bool UiModel::navigate(Platform& pf, UiKey k) {
  const std::vector<int> stops = navigable(pf.scene);
  if (stops.empty()) return false;
  const int n = static_cast<int>(stops.size());
  const int sel = indexOf(pf.scene.selected().data());
  int cur = -1;
  for (int i = 0; i < n; ++i)
    if (stops[i] == sel) cur = i;
  int next = -1;
  if (k == UiKey::Tab) {
    next = cur < 0 ? 0 : (cur + 1) % n;
  } else if (k == UiKey::ShiftTab) {
    next = cur < 0 ? n - 1 : (cur + n - 1) % n;
  } else if (cur < 0) {
    next = 0;
  } else {
    next = nearest(stops, cur, k, true);
    if (next < 0) next = nearest(stops, cur, k, false);
  }
  if (next < 0 || stops[next] == sel) return false;
  pf.scene.select(Node(pf.scene.nodes()[stops[next]].get()));
  return true;
}

// ---- scripted input ----

bool UiModel::click(Platform& p, Vector2 at, Node* reached) {
  rest_.wake();
  layout(p.scene);
  // The script's press leaves the mouse's own press as it was.
  NodeData* mouseHeld = held_;
  const int mouseRow = heldRow_;
  const bool closed = onDown(at);
  const bool clicked = onUp(p, at, reached);
  held_ = mouseHeld;
  heldRow_ = mouseRow;
  return closed || clicked;
}

bool UiModel::press(Platform& p, Node n) {
  rest_.wake();
  layout(p.scene);
  // Only what a user could reach now: with a list open a press anywhere else only closes it, and
  // otherwise the button must be one the keys could select (shown, usable, uncovered, inside the
  // open panel).
  const int i = indexOf(n.data());
  if (i < 0 || list_.dropdown) return false;
  const std::vector<int> reachable = navigable(p.scene);
  if (std::find(reachable.begin(), reachable.end(), i) == reachable.end()) return false;
  return pressButton(p, n, true);
}

bool UiModel::pressButton(Platform& p, Node n, bool select) {
  Button b = n.button();
  if (!n.reachable() || !b || !b.interactable()) return false;
  if (select) p.scene.select(n);
  b.click();
  return true;
}

bool UiModel::pressKey(Platform& p, UiKey k) {
  rest_.wake();
  if (k == UiKey::Escape && closeList()) return true;
  if (!isUiKey(k)) return programKey(p, k);
  layout(p.scene);
  return onKey(p, k);
}

bool UiModel::programKey(Platform& p, UiKey k) {
  if (k == UiKey::F11) return p.services.toggleFullScreen();
  for (const auto& [ui, program] : kProgramKeys)
    if (ui == k) {
      p.input.pressKey(program);
      return true;
    }
  return false;
}

}  // namespace cr
