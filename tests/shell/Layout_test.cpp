// The UI laid out over a table of window shapes, in every state a user meets: no two controls that
// show overlap, and each lies inside the window and inside any card it stands on (never across a
// card's edge); an open list lies inside the window; and where the practice shows beside what is
// open, nothing covers a figure's face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "figures/FigureChoice.h"
#include "platform/Framing.h"
#include "scene/ShellWidgets.h"
#include "support/TestApp.h"

namespace cr::test {
namespace {

struct Window {
  int w, h;
};
// 16:9 from the smallest to 4K, 16:10, 21:9, 4:3, and portrait screens (or tiled halves).
constexpr Window kWindows[] = {{1024, 600},  {1280, 720},  {1920, 1080}, {2560, 1440}, {3840, 2160},
                               {1280, 800},  {2560, 1080}, {3440, 1440}, {1024, 768},  {1600, 1200},
                               {1080, 1350}, {960, 1080},  {1080, 1920}};

constexpr float kSeen = 0.001f;
constexpr float kSlack = 0.5f;  // reference pixels a box may pass another's edge by (rounding)

bool isControl(const NodeData& n) { return n.button || n.dropdown || n.toggle; }
bool pictureOff(const NodeData& n) { return n.image && !n.image->enabled; }
bool descends(const NodeData* n, const NodeData* from) {
  for (; n; n = n->parent)
    if (n == from) return true;
  return false;
}
bool inside(const UiRect& a, const UiRect& b) {
  return a.x0 >= b.x0 - kSlack && a.y0 >= b.y0 - kSlack && a.x1 <= b.x1 + kSlack && a.y1 <= b.y1 + kSlack;
}
bool overlap(const UiRect& a, const UiRect& b) {
  const UiRect i = intersect(a, b);
  return i.x1 - i.x0 > kSlack && i.y1 - i.y0 > kSlack;
}
std::string str(const UiRect& r) {
  std::ostringstream s;
  s << "(" << r.x0 << ", " << r.y0 << ")-(" << r.x1 << ", " << r.y1 << ")";
  return s.str();
}

// What a user sees of the laid-out UI: the controls that show, and the cards (plain pictures that
// are not a control nor part of one, and smaller than the window).
struct Seen {
  std::vector<int> controls, cards;
};

Seen seen(const Scene& scene, const UiModel& ui) {
  const auto& nodes = scene.nodes();
  const auto& placed = ui.placed();
  const Vector2 size = ui.canvasSize();
  auto whole = [&](int i) {
    const UiRect r = placed[i].visible();
    return r.x1 - r.x0 >= size.x - 1 && r.y1 - r.y0 >= size.y - 1;
  };
  Seen s;
  for (int i : ui.drawOrder()) {
    const NodeData& d = *nodes[i];
    const UiPlaced& me = placed[i];
    if (ui.drawnAlpha(i) <= kSeen || pictureOff(d) || me.visible().empty()) continue;
    // A page over the whole window that takes the presses is no control of its own.
    if (isControl(d) && !whole(i)) {
      s.controls.push_back(i);
    } else if (me.handler < 0 && d.image && d.image->enabled && d.image->colour.a > kSeen) {
      if (!whole(i)) s.cards.push_back(i);
    }
  }
  // A control or a card hidden whole under a card or a dimming page drawn after it is not seen.
  auto hidden = [&](int c) {
    for (int i : ui.drawOrder()) {
      if (i <= c || descends(nodes[i].get(), nodes[c].get())) continue;
      const NodeData& d = *nodes[i];
      const bool page = whole(i);
      const float opaque = page ? 0.4f : 0.5f;
      const ImageData* img = d.image ? d.image.get() : d.rawImage.get();
      if (ui.drawnAlpha(i) < opaque || (placed[i].handler >= 0 && !page) || !img || !img->enabled ||
          img->colour.a < opaque)
        continue;
      if (inside(placed[c].visible(), placed[i].visible())) return true;
    }
    return false;
  };
  for (std::vector<int>* list : {&s.controls, &s.cards})
    list->erase(std::remove_if(list->begin(), list->end(), hidden), list->end());
  return s;
}

// Where each shown figure's face lands on the canvas, hair and ears included: the head as a square
// about the middle of its bone and the crown's, projected through the lens that frames the figures
// in a picture of the canvas's shape, as the renderer frames them (giving way to the options card).
std::vector<UiRect> faces(const Scene& scene, const UiModel& ui) {
  const Vector2 canvas = ui.canvasSize();
  constexpr float kHalfHead = 0.14f;  // metres each way from the head's middle
  std::vector<UiRect> out;
  const Node cam = scene.mainCamera;
  if (!cam.camera()) return out;
  const Vector3 camPos = cam.position();
  const Quaternion camRot = cam.rotation().normalized();
  const Lens lens = framedLens(figureExtent(scene, camPos, camRot), cam.camera()->fieldOfView,
                               canvas.x / canvas.y, shellui::optionsCardArea(scene, ui));
  const float half = std::tan(0.5f * lens.fovY * kDegToRad);
  const Quaternion toView = camRot.conjugate();
  std::vector<const NodeData*> seenHeads;
  for (const auto& n : scene.nodes()) {
    const DrawableData* d = n->drawable.get();
    if (!d || !d->visible || d->bones.empty() || !Node(n.get()).activeInHierarchy()) continue;
    NodeData* head = nullptr;
    for (NodeData* b : d->bones)
      if (b->name == "Head") head = b;
    if (!head || std::find(seenHeads.begin(), seenHeads.end(), head) != seenHeads.end()) continue;
    seenHeads.push_back(head);
    Node top;
    for (int c = 0; c < Node(head).childCount(); ++c)
      if (Node(head).child(c).name() == "HeadTop") top = Node(head).child(c);
    if (!top) continue;
    const Vector3 mid = (Node(head).position() + top.position()) * 0.5f;
    const Vector3 v = toView * (mid - camPos);
    if (v.z < 0.3f) continue;
    auto toCanvas = [&](float x, float y) {
      return Vector2{(x / (half * canvas.x / canvas.y) + lens.shift.x + 1) * 0.5f * canvas.x,
                     (y / half + lens.shift.y + 1) * 0.5f * canvas.y};
    };
    const Vector2 lo = toCanvas((v.x - kHalfHead) / v.z, (v.y - kHalfHead) / v.z);
    const Vector2 hi = toCanvas((v.x + kHalfHead) / v.z, (v.y + kHalfHead) / v.z);
    out.push_back({std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
  }
  return out;
}

// Every fault of the layout in the view it was laid out for, one line each; with `face`, a control
// or a card over a figure's face is one too.
std::vector<std::string> faults(const Scene& scene, const UiModel& ui, bool face) {
  const auto& nodes = scene.nodes();
  const auto& placed = ui.placed();
  const Vector2 size = ui.canvasSize();
  const UiRect window{0, 0, size.x, size.y};
  const Seen s = seen(scene, ui);
  std::vector<std::string> out;
  auto name = [&](int i) { return nodes[i]->name; };
  for (size_t a = 0; a < s.controls.size(); ++a) {
    const int i = s.controls[a];
    // Inside the window: the whole box, except where a scroll view cuts it by design.
    const UiRect box = placed[i].scrollView >= 0 ? placed[i].visible() : rectOf(placed[i].box);
    if (!inside(box, window)) out.push_back(name(i) + " leaves the window: " + str(box));
    for (size_t b = a + 1; b < s.controls.size(); ++b) {
      const int j = s.controls[b];
      if (descends(nodes[j].get(), nodes[i].get()) || descends(nodes[i].get(), nodes[j].get())) continue;
      if (overlap(placed[i].visible(), placed[j].visible()))
        out.push_back(name(i) + " and " + name(j) + " overlap: " + str(placed[i].visible()) + " " +
                      str(placed[j].visible()));
    }
    for (int c : s.cards) {
      const UiRect card = placed[c].visible(), v = placed[i].visible();
      if (overlap(v, card) && !inside(v, card))
        out.push_back(name(i) + " crosses the edge of " + name(c) + ": " + str(v) + " on " + str(card));
    }
  }
  // Two cards either hold one another or keep apart: a picture never lies across a card's edge.
  for (size_t a = 0; a < s.cards.size(); ++a)
    for (size_t b = a + 1; b < s.cards.size(); ++b) {
      const int i = s.cards[a], j = s.cards[b];
      const UiRect p = placed[i].visible(), q = placed[j].visible();
      if (overlap(p, q) && !inside(p, q) && !inside(q, p))
        out.push_back(name(i) + " and " + name(j) + " cross: " + str(p) + " " + str(q));
    }
  if (const UiList* list = ui.openList(); list && !inside(list->box, window))
    out.push_back("the open list of " + name(list->node) + " leaves the window: " + str(list->box));
  if (face) {
    const std::vector<UiRect> shown = faces(scene, ui);
    if (shown.empty()) out.push_back("no face in sight");
    for (const UiRect& f : shown) {
      for (const std::vector<int>* list : {&s.controls, &s.cards})
        for (int i : *list)
          if (overlap(placed[i].visible(), f))
            out.push_back(name(i) + " covers a face: " + str(placed[i].visible()) + " on " + str(f));
      if (const UiList* list = ui.openList(); list && overlap(list->box, f))
        out.push_back("the open list of " + name(list->node) + " covers a face: " + str(list->box));
    }
  }
  return out;
}

struct State {
  const char* name;
  std::function<void(TestApp&)> reach;
  bool face = false;  // the practice shows beside what is open: a figure's face stays clear
};

void key(TestApp& t, UiKey k) {
  t.platform().ui.pressKey(t.platform(), k);
  t.frames(2);
}
void press(TestApp& t, const char* node) {
  ASSERT_TRUE(t.press(node)) << node;
  t.frames(2);
}
// The heart centre chosen and its information panel stepped through: the practice begins.
void practice(TestApp& t) {
  press(t, "BtnStart");
  t.run(2);
  press(t, "btnC4");
  t.run(3);
  press(t, "BtnNext");
  t.run(2);
  press(t, "BtnNext");
}
// The practice with the sleep timer's card open.
void sleepTimer(TestApp& t) {
  practice(t);
  press(t, "BtnOptions");
  press(t, "BtnSleepTimer");
}
void openList(TestApp& t, const char* dropdown) {
  UiModel& ui = t.platform().ui;
  ui.layout(t.platform().scene);
  const UiPlaced& at = ui.placed()[t.platform().scene.find(dropdown).data()->index];
  ASSERT_TRUE(ui.click(t.platform(), at.visible().centre())) << dropdown;
  ASSERT_NE(ui.openList(), nullptr) << dropdown;
}

const State kStates[] = {
    {"the start page", [](TestApp&) {}},
    {"the introduction",
     [](TestApp& t) {
       press(t, "BtnStart");
       t.run(1.5);
     }},
    {"about the practice",
     [](TestApp& t) {
       press(t, "BtnStart");
       t.run(1.5);
       press(t, "btnIntroDescr");
     }},
    {"the information panel",
     [](TestApp& t) {
       press(t, "BtnStart");
       t.run(2);
       press(t, "btnC4");
       t.run(2);
     }},
    {"the practice, a question",
     [](TestApp& t) {
       practice(t);
       t.run(6);
     }, true},
    {"the practice with the direction buttons",
     [](TestApp& t) {
       practice(t);
       t.run(80, 1.0f / 30.0f);
     }, true},
    {"the activity panel",
     [](TestApp& t) {
       practice(t);
       press(t, "BtnAct");
     }},
    {"the options with a list open",
     [](TestApp& t) {
       practice(t);
       press(t, "BtnOptions");
       openList(t, "DdownVoiceLevel");
     }, true},
    {"the options beside two figures",
     [](TestApp& t) {
       practice(t);
       t.app().figureChoice.dropdown().setValue(2);  // both figures
       t.run(3);
       press(t, "BtnOptions");
     }, true},
    {"the exit panel",
     [](TestApp& t) {
       practice(t);
       key(t, UiKey::Escape);
     }},
    {"the sleep timer", sleepTimer},
    {"the sleep timer with a list open",
     [](TestApp& t) {
       sleepTimer(t);
       openList(t, "DdownHours");
     }},
    {"the sleep timer running",
     [](TestApp& t) {
       sleepTimer(t);
       press(t, "BtnStartRoutine");
       t.run(2);
     }, true},
    {"the introduction again with a sleep timer running",
     [](TestApp& t) {
       sleepTimer(t);
       press(t, "BtnStartRoutine");
       press(t, "BtnRestart");
       t.run(2);
       ASSERT_TRUE(t.platform().scene.find("BtnRoutine").activeInHierarchy());
       ASSERT_TRUE(t.platform().scene.find("imgBgIntro").activeInHierarchy());
     }},
    {"the shortcuts",
     [](TestApp& t) {
       practice(t);
       key(t, UiKey::Question);
     }},
    {"the journal page from the start page",
     [](TestApp& t) {
       press(t, "BtnJournal");
       ASSERT_TRUE(t.platform().scene.find("JournalPage").activeInHierarchy());
     }},
    {"the journal page from the options",
     [](TestApp& t) {
       practice(t);
       press(t, "BtnOptions");
       press(t, "BtnOptionsJournal");
       ASSERT_TRUE(t.platform().scene.find("JournalPage").activeInHierarchy());
     }},
    {"the help note",
     [](TestApp& t) {
       practice(t);
       press(t, "BtnExplain");
       t.platform().services.openUrlFailed("file:///usr/share/chakra-room/tessaloom.html");  // no browser
       t.frames(2);
       ASSERT_TRUE(t.platform().scene.find("HelpNote").activeInHierarchy());
     }, true},
};

TEST(Layout, EveryStateFitsEveryWindowWithNothingOverlappingOrLeavingItsCard) {
  for (const State& state : kStates) {
    SCOPED_TRACE(state.name);
    TestApp t;
    t.frames(5);
    state.reach(t);
    if (HasFatalFailure()) return;
    UiModel& ui = t.platform().ui;
    const Scene& scene = t.platform().scene;
    ui.keepControlsShown(true);  // the bar as it shows when it wakes, over whatever else shows
    for (const Window& w : kWindows) {
      ui.setView(w.w, w.h);
      ui.layout(scene);
      for (const std::string& f : faults(scene, ui, state.face))
        ADD_FAILURE() << state.name << " at " << w.w << "x" << w.h << ": " << f;
    }
    ui.setView(static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
    ui.layout(scene);
  }
}

}  // namespace
}  // namespace cr::test
