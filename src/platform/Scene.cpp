/*
 * Stores the node tree with its components, and works out world transforms, audio state and
 * ambient light from it. Nodes live in nodes_ in order of creation; handles such as Node, Button
 * and AudioSource point into them and do nothing, or return an empty value, when they are empty
 * themselves. Changes go through the handles or the scene, which record them in the trace and pass
 * sound on to the audio output if one is set. For drawing, holdDrawn may override poses, then
 * updateWorldTransforms fills world_, which worldTransform reads.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"
#include "platform/Trace.h"

namespace cr {

namespace {
// Accessors return strings by reference, so an empty handle needs a string that outlives the call.
const std::string kEmpty;

void traceActive(NodeData* d, bool value) {
  if (Trace* t = d->scene ? d->scene->trace() : nullptr)
    if (auto e = t->event("active")) e.str("node", d->name).boolean("value", value);
}
}  // namespace

// Defined here, where the component types are complete, as Owned requires in order to delete them.
NodeData::NodeData() = default;
NodeData::~NodeData() = default;

// ---- component handles ----

void Drawable::setVisible(bool v) const {
  // As in the handles below, an empty handle is ignored, but one with a node needs that node to
  // have the component.
  if (n_) n_->drawable->visible = v;
}

Colour Drawable::colourProperty(std::string_view prop) const {
  if (!n_) return {};
  for (auto& [k, c] : n_->drawable->material.colours)
    if (k == prop) return c;
  return {};
}

void Drawable::setColourProperty(std::string_view prop, Colour c) const {
  if (!n_) return;
  for (auto& [k, v] : n_->drawable->material.colours)
    if (k == prop) {
      v = c;
      return;
    }
  // Reached only when no entry has this name, so a property set through here is not entered twice.
  n_->drawable->material.colours.emplace_back(std::string(prop), c);
}

const std::string& AudioSource::name() const { return n_ ? n_->name : kEmpty; }

void AudioSource::playOneShot(const AudioClip& clip, float scale) const {
  if (!n_) return;
  AudioSourceData& a = *n_->audio;
  // The clip stays on the source afterwards, so a later play() repeats it.
  a.clip = clip;
  a.scale = scale;
  a.position = 0;
  a.held = false;
  // An empty or zero-length clip leaves the source stopped, though the request is still traced and
  // passed to the output.
  a.playing = clip != nullptr && clip->length() > 0;
  if (Trace* t = n_->scene->trace())
    if (auto e = t->event("play"))
      e.str("source", n_->name)
          .str("clip", clip ? std::string_view(clip->name) : std::string_view())
          .num("scale", scale);
  if (auto* out = n_->scene->audioOut()) out->play(a, n_);
}

void AudioSource::play() const {
  if (!n_) return;
  // The argument is the same clip that playOneShot assigns to. Shared takes the right side of an
  // assignment by value, so this self-assignment does not lose the clip.
  playOneShot(n_->audio->clip, 1.0f);
}

void AudioSource::stop() const {
  if (!n_) return;
  // The position is left where it was; playOneShot is what sets it back to 0.
  n_->audio->playing = false;
  n_->audio->held = false;
  if (Trace* t = n_->scene->trace())
    if (auto e = t->event("stop")) e.str("source", n_->name);
  if (auto* out = n_->scene->audioOut()) out->stop(n_);
}

float AudioSource::effectiveVolume() const { return n_ ? n_->scene->effectiveVolume(*n_->audio) : 0.0f; }

void AudioSource::setVolume(float v) const {
  if (!n_) return;
  if (n_->audio->volume == v) return;
  n_->audio->volume = v;
  // Whether anything is sent depends on the effective volume, which applyVolume compares with the
  // last one sent.
  n_->scene->applyVolume(n_);
}

void Button::click() const {
  if (!n_) return;
  // Copy: a listener may add listeners or rebuild the scene's bindings.
  auto listeners = n_->button->onClick;
  for (auto& fn : listeners)
    if (fn) fn();
}

void Dropdown::setValue(int v) const {
  if (!n_) return;
  // Ends the recursion when a listener sets the same value again, and keeps listeners from hearing
  // of a change that is none.
  if (n_->dropdown->value == v) return;
  n_->dropdown->value = v;
  // The value is stored first, so listeners read the new one, and they run from a copy because one
  // of them may add to the list.
  auto listeners = n_->dropdown->onValueChanged;
  for (auto& fn : listeners)
    if (fn) fn(v);
}

void Toggle::setIsOn(bool v) const {
  if (!n_) return;
  // Follows Dropdown::setValue: an unchanged state calls no listener, and a changed one is stored
  // before they run.
  if (n_->toggle->isOn == v) return;
  n_->toggle->isOn = v;
  auto listeners = n_->toggle->onValueChanged;
  for (auto& fn : listeners)
    if (fn) fn(v);
}

const std::string& Text::text() const { return n_ ? n_->text->text : kEmpty; }

void Text::setText(std::string_view s) const {
  if (!n_) return;
  // Setting the same text again leaves no line in the trace, so callers may do it each frame.
  if (n_->text->text == s) return;
  n_->text->text.assign(s.data(), s.size());
  if (Trace* t = n_->scene->trace())
    if (auto e = t->event("text")) e.str("node", n_->name).str("value", s);
}

// ---- node ----

const std::string& Node::name() const { return d_ ? d_->name : kEmpty; }

Node Node::child(int i) const {
  if (!d_ || i < 0 || i >= static_cast<int>(d_->children.size())) return {};
  return Node(d_->children[i]);
}

Vector3 Node::position() const {
  if (!d_) return {};
  Vector3 p = d_->localPosition;
  // Each step takes p from one frame to the next one up by scaling, turning, then moving it. A
  // child at (1,0,0) under a parent at (5,0,0) with scale 2 and no rotation ends at (7,0,0).
  for (NodeData* a = d_->parent; a; a = a->parent)
    p = a->localPosition + a->localRotation * Vector3::scale(a->localScale, p);
  return p;
}

Quaternion Node::rotation() const {
  if (!d_) return {};
  Quaternion q = d_->localRotation;
  // The ancestor's rotation goes on the left, as it is applied after the child's.
  for (NodeData* a = d_->parent; a; a = a->parent) q = a->localRotation * q;
  return q;
}

Vector3 Node::lossyScale() const {
  if (!d_) return {};
  // A product per axis only; the skew that a turned node gets under an unevenly scaled parent does
  // not fit in a Vector3.
  Vector3 s = d_->localScale;
  for (NodeData* a = d_->parent; a; a = a->parent) s = Vector3::scale(a->localScale, s);
  return s;
}

void Node::setPosition(Vector3 p) const {
  if (!d_) return;
  if (!d_->parent) {
    d_->localPosition = p;
    return;
  }
  Node parentNode(d_->parent);
  // Undoes position() in reverse: the move, then the turn, then the scale. With a parent at
  // (5,0,0) and scale 2, p = (7,0,0) gives rel.x = 2 and a local x of 1. The conjugate is the
  // inverse only for unit rotations.
  Vector3 rel = parentNode.rotation().conjugate() * (p - parentNode.position());
  Vector3 s = parentNode.lossyScale();
  // An axis the parent scales to 0 has no inverse, so its local coordinate becomes 0 instead of
  // infinity or NaN.
  auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  d_->localPosition = {safeDiv(rel.x, s.x), safeDiv(rel.y, s.y), safeDiv(rel.z, s.z)};
}

void Node::setRotation(Quaternion q) const {
  if (!d_) return;
  if (!d_->parent) {
    d_->localRotation = q;
    return;
  }
  d_->localRotation = Node(d_->parent).rotation().conjugate() * q;
}

void Node::rotate(Vector3 e) const {
  if (!d_) return;
  // Multiplied on the right, so the turn is about the node's own axes, not its parent's.
  d_->localRotation = d_->localRotation * Quaternion::euler(e);
}

bool Node::activeInHierarchy() const {
  for (NodeData* a = d_; a; a = a->parent)
    if (!a->activeSelf) return false;
  // The loop does not run for an empty node, which must not count as active.
  return d_ != nullptr;
}

void Node::setActive(bool on) const {
  if (!d_ || d_->activeSelf == on) return;
  // Children keep their own flags; whether they show is worked out from their ancestors, so
  // switching the parent back on restores them as they were.
  d_->activeSelf = on;
  traceActive(d_, on);
}

bool Node::reachable() const {
  if (!activeInHierarchy()) return false;
  // One group that is not interactable blocks its whole subtree, whatever the groups inside it
  // say.
  for (NodeData* a = d_; a; a = a->parent)
    if (a->group && !a->group->interactable) return false;
  return true;
}

// ---- scene ----

Scene::Scene() {
  // The callback keeps `this`, so the scene must stay at its address while levels_ can call it.
  // Sources whose effective volume is unchanged are skipped by applyVolume.
  levels_.setOnChange([this] {
    for (NodeData* d : audioNodes_) applyVolume(d);
  });
}
Scene::~Scene() = default;

Node Scene::create(std::string_view name, Node parent) {
  auto d = makeOwned<NodeData>();
  d->scene = this;
  d->name = std::string(name);
  d->parent = parent.data();
  if (d->parent) d->parent->children.push_back(d.get());
  // The index is the node's place in nodes_ and also in world_, so the order of nodes_ must not
  // change. Parent and child need to be in the same scene, as the parent's index is used to look
  // into this scene's world_.
  d->index = static_cast<int>(nodes_.size());
  nodes_.push_back(std::move(d));
  return Node(nodes_.back().get());
}

Node Scene::find(std::string_view name) const {
  // Of several nodes with one name, the first created is returned, active or not.
  for (const auto& d : nodes_)
    if (d->name == name) return Node(d.get());
  return {};
}

namespace {
// a * b for transforms whose bottom row is (0, 0, 0, 1), as every T * R * S product is: the same
// sums as the full product, without the terms that are zero.
Matrix4 affineProduct(const Matrix4& a, const Matrix4& b) {
  // Only the top three rows are written; the bottom row is left as Matrix4 constructs it.
  Matrix4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 3; ++row) {
      float s = a.at(row, 0) * b.at(0, c) + a.at(row, 1) * b.at(1, c) + a.at(row, 2) * b.at(2, c);
      // The last column of b has a 1 at the bottom, so a's translation is added there and in no
      // other column.
      if (c == 3) s += a.at(row, 3);
      r.at(row, c) = s;
    }
  return r;
}

// A node's local transform as it is to be drawn: its own, or the one held for this frame.
struct LocalPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
  bool identity() const {
    return position == Vector3{} && rotation == Quaternion{} && scale == Vector3{1, 1, 1};
  }
};

// T * R * S of a local transform, with R from the normalised rotation in closed form.
Matrix4 localMatrix(const LocalPose& d) {
  // Normalised because the closed form holds for unit rotations only; otherwise rounding that
  // builds up over many turns would show as scaling.
  const Quaternion q = d.rotation.normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  const Vector3 s = d.scale, t = d.position;
  Matrix4 m;
  // Column by column: elements 0 to 2 are the rotated x axis times s.x, and the translation is in
  // 12 to 14. For a quarter turn about z, zz and wz are 0.5, so m[0] = 0 and m[1] = s.x: x turns
  // into y.
  m.m[0] = (1 - 2 * (yy + zz)) * s.x;
  m.m[1] = 2 * (xy + wz) * s.x;
  m.m[2] = 2 * (xz - wy) * s.x;
  m.m[4] = 2 * (xy - wz) * s.y;
  m.m[5] = (1 - 2 * (xx + zz)) * s.y;
  m.m[6] = 2 * (yz + wx) * s.y;
  m.m[8] = 2 * (xz + wy) * s.z;
  m.m[9] = 2 * (yz - wx) * s.z;
  m.m[10] = (1 - 2 * (xx + yy)) * s.z;
  m.m[12] = t.x;
  m.m[13] = t.y;
  m.m[14] = t.z;
  return m;
}

}  // namespace

void Scene::holdDrawn(Node n, Vector3 position, Vector3 localScale, std::optional<Quaternion> rotation) {
  NodeData* d = n.data();
  if (!d || d->scene != this) return;
  // Without a parent, the world position and rotation are the local ones, so they are stored as
  // given.
  Held h{d->index, position, localScale, rotation};
  if (d->parent) {
    // In the parent's frame, as setPosition and setRotation place a node.
    const Node parent(d->parent);
    // Uses the parent's stored pose, not one held for it, so a hold on the parent carries this
    // node along.
    const Vector3 rel = parent.rotation().conjugate() * (position - parent.position());
    const Vector3 s = parent.lossyScale();
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    h.localPosition = {safeDiv(rel.x, s.x), safeDiv(rel.y, s.y), safeDiv(rel.z, s.z)};
    if (rotation) h.localRotation = parent.rotation().conjugate() * *rotation;
  }
  // A second hold on a node replaces the first. There must be one entry per node:
  // updateWorldTransforms takes one per index, and a duplicate would stop it from reaching the
  // holds after it.
  for (Held& e : held_)
    if (e.node == h.node) {
      e = h;
      return;
    }
  held_.push_back(h);
}

void Scene::updateWorldTransforms() {
  world_.resize(nodes_.size());
  size_t nextHeld = held_.size();  // none held: no node is looked for
  if (!held_.empty()) {
    // Sorted by index, the holds can be matched in the same single walk as the nodes: holds on 7
    // and 3 are met as 3, then 7.
    std::sort(held_.begin(), held_.end(), [](const Held& a, const Held& b) { return a.node < b.node; });
    nextHeld = 0;
  }
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const NodeData& d = *nodes_[i];
    WorldTransform& w = world_[i];
    LocalPose local{d.localPosition, d.localRotation, d.localScale};
    if (nextHeld < held_.size() && held_[nextHeld].node == static_cast<int>(i)) {
      const Held& h = held_[nextHeld++];
      local.position = h.localPosition;
      local.scale = h.localScale;
      if (h.localRotation) local.rotation = *h.localRotation;
    }
    // A root's transform is computed even while it is inactive.
    if (!d.parent) {
      w.matrix = localMatrix(local);
      w.rotation = local.rotation;
      w.scale = local.scale;
      w.active = d.activeSelf;
    } else if (d.parent->index < static_cast<int>(i)) {
      // The parent has the lower index, so its entry was already updated in this pass.
      const WorldTransform& p = world_[d.parent->index];
      w.active = p.active && d.activeSelf;
      // An inactive node is not drawn or hit: its transform waits until it is active again.
      if (!w.active) continue;
      // Nothing to combine, so the parent's values are copied and the matrix product is saved.
      if (local.identity()) {
        w.matrix = p.matrix;
        w.rotation = p.rotation;
        w.scale = p.scale;
      } else {
        w.matrix = affineProduct(p.matrix, localMatrix(local));
        w.rotation = p.rotation * local.rotation;
        w.scale = Vector3::scale(p.scale, local.scale);
      }
    } else {
      // A parent made after its child (the scene's content does not do this): the exact path.
      Node n(const_cast<NodeData*>(&d));
      // The parent's entry has not been filled in this pass yet, so the pose is found by walking
      // up the nodes instead.
      w.matrix = trs(n.position(), n.rotation().normalized(), n.lossyScale());
      w.rotation = n.rotation();
      w.scale = n.lossyScale();
      w.active = n.activeInHierarchy();
    }
  }
  // A hold lasts for one update; a pose to be kept must be held again before the next.
  held_.clear();
}

const WorldTransform& Scene::worldTransform(Node n) const {
  static const WorldTransform kNone{};
  const NodeData* d = n.data();
  // The index test also covers a node created since the last update, which has no entry yet and
  // gets the default transform.
  return d && d->scene == this && d->index >= 0 && d->index < static_cast<int>(world_.size())
             ? world_[d->index]
             : kNone;
}

std::vector<Node> Scene::roots() const {
  std::vector<Node> r;
  for (const auto& d : nodes_)
    if (!d->parent) r.emplace_back(d.get());
  return r;
}

// An existing component is kept and returned, so references to it stay valid and a second add
// changes only the fields it sets. The add functions built on this need a node that is not empty.
template <class T>
static T& attach(Owned<T>& slot) {
  if (!slot) slot = makeOwned<T>();
  return *slot;
}

DrawableData& Scene::addDrawable(Node n, int mesh) {
  auto& d = attach(n.data()->drawable);
  d.kind = MeshKind::Mesh;
  d.mesh = mesh;
  return d;
}

DrawableData& Scene::addSprite(Node n, Sprite s) {
  auto& d = attach(n.data()->drawable);
  // Meshes and sprites share the drawable slot, so adding a sprite to a node with a mesh changes
  // what that drawable is.
  d.kind = MeshKind::Sprite;
  d.material.sprite = std::move(s);
  return d;
}

LightData& Scene::addLight(Node n, LightKind kind) {
  auto& l = attach(n.data()->light);
  l.kind = kind;
  return l;
}

CameraData& Scene::addCamera(Node n) { return attach(n.data()->camera); }
AudioSourceData& Scene::addAudioSource(Node n) {
  // Tested before attach fills the slot, so a node is listed once; listed twice, it would be
  // advanced twice in each advanceAudio.
  if (!n.data()->audio) audioNodes_.push_back(n.data());
  return attach(n.data()->audio);
}

void Scene::applyVolume(NodeData* d) {
  AudioSourceData& a = *d->audio;
  const float v = effectiveVolume(a);
  if (v == a.sent) return;
  // Recorded even without an output, so `sent` is the last volume announced, in the trace or to
  // the output.
  a.sent = v;
  if (trace_)
    if (auto e = trace_->event("volume")) e.str("source", d->name).num("value", v);
  if (audioOut_) audioOut_->volume(a, d);
}
ButtonData& Scene::addButton(Node n) { return attach(n.data()->button); }

DropdownData& Scene::addDropdown(Node n, std::vector<std::string> options) {
  auto& d = attach(n.data()->dropdown);
  d.options = std::move(options);
  return d;
}

ToggleData& Scene::addToggle(Node n, bool on) {
  auto& t = attach(n.data()->toggle);
  t.isOn = on;
  return t;
}

TextData& Scene::addText(Node n, std::string_view text) {
  auto& t = attach(n.data()->text);
  t.text = std::string(text);
  return t;
}

ImageData& Scene::addImage(Node n, Sprite s) {
  auto& i = attach(n.data()->image);
  i.sprite = std::move(s);
  return i;
}

ImageData& Scene::addRawImage(Node n, Sprite s) {
  auto& i = attach(n.data()->rawImage);
  i.sprite = std::move(s);
  return i;
}

ScrollViewData& Scene::addScrollView(Node n) { return attach(n.data()->scrollView); }

RectData& Scene::addRect(Node n, const RectData& r) {
  auto& d = attach(n.data()->rect);
  // Replaces the whole rectangle, even one that was there before.
  d = r;
  return d;
}

GroupData& Scene::addGroup(Node n) { return attach(n.data()->group); }
PanelData& Scene::addPanel(Node n) { return attach(n.data()->panel); }

Animator& Scene::addAnimator(Node n) {
  // Created and listed only once. The trace is set on each call, so an animator made before the
  // scene had one receives it when added again.
  if (!n.data()->animator) {
    n.data()->animator = makeOwned<Animator>(n.data());
    animatorNodes_.push_back(n.data());
  }
  n.data()->animator->setTrace(trace_);
  return *n.data()->animator;
}

int Scene::addMesh(MeshData m) {
  meshes_.push_back(std::move(m));
  return static_cast<int>(meshes_.size()) - 1;
}

void Scene::select(Node n) {
  // Selecting the same node again is not traced; selecting an empty node clears the selection and
  // is traced with an empty name.
  if (selected_ == n) return;
  selected_ = n;
  if (trace_)
    if (auto e = trace_->event("select")) e.str("node", n.name());
}

void Scene::setSkyMaterial(SkyMaterial* m) {
  // Kept as a bare pointer, so the material must outlive its use here; null means no sky.
  sky_ = m;
  if (trace_)
    if (auto e = trace_->event("sky")) e.str("material", m ? std::string_view(m->name) : std::string_view());
  refreshAmbient();
}

void Scene::setSkyColour(std::string_view prop, Colour c) {
  if (!sky_) return;
  // Changes the material itself, so whoever else holds a pointer to it sees the new colour.
  sky_->setColour(prop, c);
  if (trace_ && (prop == "_Tint" || prop == "_SkyTint"))
    if (auto e = trace_->event("tint")) e.num("r", c.r).num("g", c.g).num("b", c.b).num("a", c.a);
  refreshAmbient();
}

void Scene::refreshAmbient() {
  // The ambient light follows the sky's tint: a soft base lifted by the tint's colour.
  Colour tint{0.5f, 0.5f, 0.5f, 1};
  if (sky_) {
    if (sky_->tintProperty == TintProperty::Tint)
      tint = sky_->colour("_Tint");
    else if (sky_->tintProperty == TintProperty::SkyTint)
      tint = sky_->colour("_SkyTint");
  }
  // Tint values from 0 to 1 give light from 0.25 to 0.75. Without a sky or a tint property the
  // default 0.5 gives 0.25 + 0.25 = 0.5, a middle grey.
  ambient_ = {0.25f + 0.5f * tint.r, 0.25f + 0.5f * tint.g, 0.25f + 0.5f * tint.b, 1};
}

void Scene::setAudioOut(AudioOut* out) {
  audioOut_ = out;
  if (!out) return;
  // Sources may have started before there was an output, so those still playing are handed to the
  // new one; a held source is started first and then held.
  for (NodeData* d : audioNodes_) {
    if (!d->audio->playing) continue;
    out->play(*d->audio, d);
    if (d->audio->held) out->hold(d, true);
  }
}

void Scene::holdAudio(bool hold) {
  for (NodeData* d : audioNodes_) {
    AudioSourceData& a = *d->audio;
    // A hold skips sources that are silent or already held, and a release skips those not held, so
    // the output hears only of changes. `playing` stays true during a hold, which lets the source
    // go on from its position.
    if (hold ? !a.playing || a.held : !a.held) continue;
    a.held = hold;
    if (audioOut_) audioOut_->hold(d, hold);
  }
}

void Scene::advanceAudio(float seconds) {
  for (NodeData* d : audioNodes_) {
    AudioSourceData* a = d->audio.get();
    if (!a->playing || a->held) continue;
    a->position += seconds;
    // Without a clip the length is 0, so the source stops at the next step.
    float len = a->clip ? a->clip->length() : 0.0f;
    if (a->position >= len) {
      if (a->loop && len > 0)
        a->position = std::fmod(a->position, len);
      else
        a->playing = false;
    }
  }
}

}  // namespace cr
