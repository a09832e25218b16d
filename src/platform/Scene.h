// The scene graph: named nodes with a parent, ordered children, a local transform and the
// components attached to them (drawable, light, camera, animator, audio source, UI controls).
//
// Nodes and components are reached through small handles. A handle is empty when the thing it
// names does not exist (a name not found, a child index out of range); every operation on an empty
// handle does nothing and returns a neutral value, so a missing scene object never crashes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Callback.h"
#include "platform/Math.h"
#include "platform/Owned.h"
#include "platform/Resources.h"
#include "platform/SoundLevels.h"
#include "platform/UiKey.h"

namespace cr {

class Scene;
class Animator;
struct NodeData;

// ---- component data (plain structs; the handles below add the empty-safe operations) ----

struct MaterialData {
  Colour colour{1, 1, 1, 1};                            // main colour; alpha below 1 draws translucent
  Sprite sprite;                                        // picture for sprite drawables
  std::vector<std::pair<std::string, Colour>> colours;  // further named colour properties
};

enum class MeshKind { None, Mesh, Sprite };

struct DrawableData {
  MeshKind kind = MeshKind::Mesh;
  int mesh = -1;        // index into Scene::meshes (Mesh kind)
  bool visible = true;  // the renderer's enabled flag
  bool castsLight = true;
  MaterialData material;
  std::vector<NodeData*> bones;  // skinned meshes: the bones, in the order of the mesh's weights
};

enum class LightKind { Directional, Point };
struct LightData {
  LightKind kind = LightKind::Point;
  Colour colour{1, 1, 1, 1};
  float intensity = 1.0f;
  float range = 10.0f;
  bool enabled = true;
};

struct CameraData {
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.05f;
  float farClip = 200.0f;
};

struct AudioSourceData {
  AudioClip clip;       // the clip playing (or last played)
  float volume = 1.0f;  // 0..1, the player's own
  float scale = 1.0f;   // volume scale of the one-shot playing
  bool loop = false;
  bool playing = false;
  bool held = false;                  // playing, but held where it is (the program is paused)
  float position = 0.0f;              // seconds into the clip
  SoundKind kind = SoundKind::Voice;  // which of the listener's levels applies
  float sent = -1.0f;                 // the effective volume last traced and sent out (-1: none yet)
};

struct ColourBlock {
  Colour normal{1, 1, 1, 1};
  Colour highlighted{0.96f, 0.96f, 0.96f, 1};
  Colour pressed{0.78f, 0.78f, 0.78f, 1};
  Colour selected{0.96f, 0.96f, 0.96f, 1};
  Colour disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

struct ButtonData {
  std::vector<Callback<void()>> onClick;
  bool interactable = true;
  ColourBlock colours;
  // Keys that press this button while a user could press it: shown, interactable and not behind
  // an open panel (the arrows press the direction buttons, Space the pause button).
  std::vector<UiKey> shortcuts;
};

struct DropdownData {
  std::vector<std::string> options;
  int value = 0;
  bool interactable = true;
  std::vector<Callback<void(int)>> onValueChanged;
};

struct ToggleData {
  bool isOn = false;
  bool interactable = true;
  std::vector<Callback<void(bool)>> onValueChanged;
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
struct TextData {
  std::string text;  // may hold <b> and <i> markup
  Colour colour{1, 1, 1, 1};
  float fontSize = 32.0f;  // in reference pixels (1920 x 1080 layout)
  TextAlign align = TextAlign::Center;
  bool enabled = true;
  bool shadow = false;      // drawn with a soft shadow
  Colour band{0, 0, 0, 0};  // a translucent band behind the lines (none while its alpha is 0)
};

struct ImageData {
  Sprite sprite;
  Colour colour{1, 1, 1, 1};
  bool enabled = true;
};

struct ScrollViewData {
  float verticalNormalizedPosition = 1.0f;  // 1 top, 0 bottom
  float contentHeight = 0.0f;               // reference pixels; 0: fit the view
};

// Layout rectangle, as the common UI engines have it: anchors in 0..1 of the parent rectangle,
// offsets in reference pixels; y up from the bottom edge.
struct RectData {
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};
};

struct GroupData {
  float alpha = 1.0f;
  bool interactable = true;
};

// A panel: while it is shown, the keys and the controller stay on its controls (those under it,
// those drawn over it inside its rectangle, and those under its members, such as the button that
// opens and closes it).
struct PanelData {
  std::vector<NodeData*> members;
};

struct NodeData {
  Scene* scene = nullptr;
  int index = -1;  // place in Scene::nodes(), and in Scene::worldTransforms()
  std::string name;
  NodeData* parent = nullptr;
  std::vector<NodeData*> children;
  Vector3 localPosition{};
  Quaternion localRotation{};
  Vector3 localScale{1, 1, 1};
  bool activeSelf = true;

  Owned<DrawableData> drawable;
  Owned<LightData> light;
  Owned<CameraData> camera;
  Owned<Animator> animator;
  Owned<AudioSourceData> audio;
  Owned<ButtonData> button;
  Owned<DropdownData> dropdown;
  Owned<ToggleData> toggle;
  Owned<TextData> text;
  Owned<ImageData> image;
  Owned<ImageData> rawImage;
  Owned<ScrollViewData> scrollView;
  Owned<RectData> rect;
  Owned<GroupData> group;
  Owned<PanelData> panel;

  NodeData();
  ~NodeData();
};

// ---- handles ----

class Drawable {
 public:
  Drawable() = default;
  explicit Drawable(NodeData* n) : n_(n && n->drawable ? n : nullptr) {}
  bool valid() const { return n_ != nullptr; }
  explicit operator bool() const { return valid(); }
  bool visible() const { return n_ && n_->drawable->visible; }
  void setVisible(bool v) const;
  Colour colour() const { return n_ ? n_->drawable->material.colour : Colour{}; }
  void setColour(Colour c) const {
    if (n_) n_->drawable->material.colour = c;
  }
  Sprite sprite() const { return n_ ? n_->drawable->material.sprite : Sprite{}; }
  void setSprite(Sprite s) const {
    if (n_) n_->drawable->material.sprite = std::move(s);
  }
  Colour colourProperty(std::string_view prop) const;
  void setColourProperty(std::string_view prop, Colour c) const;
  DrawableData* data() const { return n_ ? n_->drawable.get() : nullptr; }

 private:
  NodeData* n_ = nullptr;
};

class Light {
 public:
  Light() = default;
  explicit Light(NodeData* n) : n_(n && n->light ? n : nullptr) {}
  bool valid() const { return n_ != nullptr; }
  explicit operator bool() const { return valid(); }
  Colour colour() const { return n_ ? n_->light->colour : Colour{}; }
  void setColour(Colour c) const {
    if (n_) n_->light->colour = c;
  }
  float intensity() const { return n_ ? n_->light->intensity : 0.0f; }
  void setIntensity(float v) const {
    if (n_) n_->light->intensity = v;
  }
  float range() const { return n_ ? n_->light->range : 0.0f; }
  void setRange(float v) const {
    if (n_) n_->light->range = v;
  }
  bool enabled() const { return n_ && n_->light->enabled; }
  void setEnabled(bool v) const {
    if (n_) n_->light->enabled = v;
  }
  LightData* data() const { return n_ ? n_->light.get() : nullptr; }

 private:
  NodeData* n_ = nullptr;
};

class AudioSource {
 public:
  AudioSource() = default;
  explicit AudioSource(NodeData* n) : n_(n && n->audio ? n : nullptr) {}
  bool valid() const { return n_ != nullptr; }
  explicit operator bool() const { return valid(); }
  // Plays `clip` once from its start with `scale` times the source's volume (an empty clip stops).
  void playOneShot(const AudioClip& clip, float scale = 1.0f) const;
  // Plays the source's own clip from its start (looping when loop is set).
  void play() const;
  void stop() const;
  bool isPlaying() const { return n_ && n_->audio->playing; }
  bool isHeld() const { return n_ && n_->audio->held; }
  float volume() const { return n_ ? n_->audio->volume : 0.0f; }
  // The player's own volume times the listener's level for its kind.
  float effectiveVolume() const;
  void setVolume(float v) const;
  bool loop() const { return n_ && n_->audio->loop; }
  void setLoop(bool v) const {
    if (n_) n_->audio->loop = v;
  }
  AudioClip clip() const { return n_ ? n_->audio->clip : AudioClip{}; }
  void setClip(AudioClip c) const {
    if (n_) n_->audio->clip = std::move(c);
  }
  AudioSourceData* data() const { return n_ ? n_->audio.get() : nullptr; }
  const std::string& name() const;

 private:
  NodeData* n_ = nullptr;
};

class Button {
 public:
  Button() = default;
  explicit Button(NodeData* n) : n_(n && n->button ? n : nullptr) {}
  bool valid() const { return n_ != nullptr; }
  explicit operator bool() const { return valid(); }
  void onClick(Callback<void()> fn) const {
    if (n_) n_->button->onClick.push_back(std::move(fn));
  }
  // Runs the click listeners, whatever the button's state (callers check what a user could do).
  void click() const;
  bool interactable() const { return n_ && n_->button->interactable; }
  void setInteractable(bool v) const {
    if (n_) n_->button->interactable = v;
  }
  ColourBlock colours() const { return n_ ? n_->button->colours : ColourBlock{}; }
  void setColours(const ColourBlock& c) const {
    if (n_) n_->button->colours = c;
  }
  void setNormalColour(Colour c) const {
    if (n_) n_->button->colours.normal = c;
  }
  void setHighlightedColour(Colour c) const {
    if (n_) n_->button->colours.highlighted = c;
  }
  ButtonData* data() const { return n_ ? n_->button.get() : nullptr; }
  NodeData* node() const { return n_; }

 private:
  NodeData* n_ = nullptr;
};

class Dropdown {
 public:
  Dropdown() = default;
  explicit Dropdown(NodeData* n) : n_(n && n->dropdown ? n : nullptr) {}
  bool valid() const { return n_ != nullptr; }
  explicit operator bool() const { return valid(); }
  int value() const { return n_ ? n_->dropdown->value : 0; }
  // Sets the value; the listeners are told only when it changes.
  void setValue(int v) const;
  void setValueWithoutNotify(int v) const {
    if (n_) n_->dropdown->value = v;
  }
  int optionCount() const { return n_ ? static_cast<int>(n_->dropdown->options.size()) : 0; }
  void setOptions(std::vector<std::string> o) const {
    if (n_) n_->dropdown->options = std::move(o);
  }
  void onValueChanged(Callback<void(int)> fn) const {
    if (n_) n_->dropdown->onValueChanged.push_back(std::move(fn));
  }
  bool interactable() const { return n_ && n_->dropdown->interactable; }
  void setInteractable(bool v) const {
    if (n_) n_->dropdown->interactable = v;
  }
  DropdownData* data() const { return n_ ? n_->dropdown.get() : nullptr; }

 private:
  NodeData* n_ = nullptr;
};

class Toggle {
 public:
  Toggle() = default;
  explicit Toggle(NodeData* n) : n_(n && n->toggle ? n : nullptr) {}
  bool valid() const { return n_ != nullptr; }
  explicit operator bool() const { return valid(); }
  bool isOn() const { return n_ && n_->toggle->isOn; }
  // Sets the state; the listeners are told only when it changes.
  void setIsOn(bool v) const;
  void onValueChanged(Callback<void(bool)> fn) const {
    if (n_) n_->toggle->onValueChanged.push_back(std::move(fn));
  }
  bool interactable() const { return n_ && n_->toggle->interactable; }
  void setInteractable(bool v) const {
    if (n_) n_->toggle->interactable = v;
  }
  ToggleData* data() const { return n_ ? n_->toggle.get() : nullptr; }

 private:
  NodeData* n_ = nullptr;
};

class Text {
 public:
  Text() = default;
  explicit Text(NodeData* n) : n_(n && n->text ? n : nullptr) {}
  bool valid() const { return n_ != nullptr; }
  explicit operator bool() const { return valid(); }
  const std::string& text() const;
  void setText(std::string_view s) const;  // traced when the string changes
  Colour colour() const { return n_ ? n_->text->colour : Colour{}; }
  void setColour(Colour c) const {
    if (n_) n_->text->colour = c;
  }
  bool enabled() const { return n_ && n_->text->enabled; }
  void setEnabled(bool v) const {
    if (n_) n_->text->enabled = v;
  }
  float fontSize() const { return n_ ? n_->text->fontSize : 0.0f; }
  void setFontSize(float v) const {
    if (n_) n_->text->fontSize = v;
  }
  TextData* data() const { return n_ ? n_->text.get() : nullptr; }

 private:
  NodeData* n_ = nullptr;
};

// Image and raw image share one model: a picture with a colour and an enabled flag.
class Image {
 public:
  Image() = default;
  Image(NodeData* n, bool raw) : n_(n && (raw ? n->rawImage : n->image) ? n : nullptr), raw_(raw) {}
  bool valid() const { return n_ != nullptr; }
  explicit operator bool() const { return valid(); }
  Sprite sprite() const { return n_ ? d()->sprite : Sprite{}; }
  void setSprite(Sprite s) const {
    if (n_) d()->sprite = std::move(s);
  }
  Colour colour() const { return n_ ? d()->colour : Colour{}; }
  void setColour(Colour c) const {
    if (n_) d()->colour = c;
  }
  bool enabled() const { return n_ && d()->enabled; }
  void setEnabled(bool v) const {
    if (n_) d()->enabled = v;
  }
  ImageData* data() const { return n_ ? d() : nullptr; }

 private:
  ImageData* d() const { return raw_ ? n_->rawImage.get() : n_->image.get(); }
  NodeData* n_ = nullptr;
  bool raw_ = false;
};

class ScrollView {
 public:
  ScrollView() = default;
  explicit ScrollView(NodeData* n) : n_(n && n->scrollView ? n : nullptr) {}
  bool valid() const { return n_ != nullptr; }
  float verticalNormalizedPosition() const { return n_ ? n_->scrollView->verticalNormalizedPosition : 0.0f; }
  void setVerticalNormalizedPosition(float v) const {
    if (n_) n_->scrollView->verticalNormalizedPosition = v < 0 ? 0 : (v > 1 ? 1 : v);
  }
  ScrollViewData* data() const { return n_ ? n_->scrollView.get() : nullptr; }

 private:
  NodeData* n_ = nullptr;
};

class RectLayout {
 public:
  RectLayout() = default;
  explicit RectLayout(NodeData* n) : n_(n && n->rect ? n : nullptr) {}
  bool valid() const { return n_ != nullptr; }
  RectData get() const { return n_ ? *n_->rect : RectData{}; }
  void set(const RectData& r) const {
    if (n_) *n_->rect = r;
  }
  RectData* data() const { return n_ ? n_->rect.get() : nullptr; }

 private:
  NodeData* n_ = nullptr;
};

class Group {
 public:
  Group() = default;
  explicit Group(NodeData* n) : n_(n && n->group ? n : nullptr) {}
  bool valid() const { return n_ != nullptr; }
  float alpha() const { return n_ ? n_->group->alpha : 1.0f; }
  void setAlpha(float a) const {
    if (n_) n_->group->alpha = a;
  }
  bool interactable() const { return !n_ || n_->group->interactable; }
  void setInteractable(bool v) const {
    if (n_) n_->group->interactable = v;
  }

 private:
  NodeData* n_ = nullptr;
};

class Node {
 public:
  Node() = default;
  explicit Node(NodeData* d) : d_(d) {}
  bool valid() const { return d_ != nullptr; }
  explicit operator bool() const { return valid(); }
  friend bool operator==(Node a, Node b) { return a.d_ == b.d_; }

  const std::string& name() const;
  Node parent() const { return Node(d_ ? d_->parent : nullptr); }
  int childCount() const { return d_ ? static_cast<int>(d_->children.size()) : 0; }
  Node child(int i) const;  // empty when out of range

  Vector3 localPosition() const { return d_ ? d_->localPosition : Vector3{}; }
  void setLocalPosition(Vector3 p) const {
    if (d_) d_->localPosition = p;
  }
  Quaternion localRotation() const { return d_ ? d_->localRotation : Quaternion{}; }
  void setLocalRotation(Quaternion q) const {
    if (d_) d_->localRotation = q;
  }
  Vector3 localEulerAngles() const { return d_ ? d_->localRotation.eulerAngles() : Vector3{}; }
  void setLocalEulerAngles(Vector3 e) const {
    if (d_) d_->localRotation = Quaternion::euler(e);
  }
  Vector3 localScale() const { return d_ ? d_->localScale : Vector3{}; }
  void setLocalScale(Vector3 s) const {
    if (d_) d_->localScale = s;
  }

  // World transform, computed from the parents on each call.
  Vector3 position() const;
  void setPosition(Vector3 p) const;
  Quaternion rotation() const;
  void setRotation(Quaternion q) const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 e) const { setRotation(Quaternion::euler(e)); }
  Vector3 lossyScale() const;
  // Turns the node further by `eulerDegrees` about its own local axes (z, then x, then y), after
  // the rotation it has.
  void rotate(Vector3 eulerDegrees) const;

  bool activeSelf() const { return d_ && d_->activeSelf; }
  bool activeInHierarchy() const;
  void setActive(bool on) const;  // traced when the flag changes

  Drawable drawable() const { return Drawable(d_); }
  Light light() const { return Light(d_); }
  CameraData* camera() const { return d_ ? d_->camera.get() : nullptr; }
  Animator* animator() const { return d_ ? d_->animator.get() : nullptr; }
  AudioSource audio() const { return AudioSource(d_); }
  Button button() const { return Button(d_); }
  Dropdown dropdown() const { return Dropdown(d_); }
  Toggle toggle() const { return Toggle(d_); }
  Text text() const { return Text(d_); }
  Image image() const { return Image(d_, false); }
  Image rawImage() const { return Image(d_, true); }
  ScrollView scrollView() const { return ScrollView(d_); }
  RectLayout rect() const { return RectLayout(d_); }
  Group group() const { return Group(d_); }

  // Whether a user could press a control on this node now: active in the hierarchy and not behind
  // a group whose interactivity is off.
  bool reachable() const;

  NodeData* data() const { return d_; }

 private:
  NodeData* d_ = nullptr;
};

// Mesh data for the renderer. Positions in the node's local frame.
struct MeshData {
  std::string name;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;                       // optional
  std::vector<std::array<int, 4>> boneIndices;    // skinned meshes only
  std::vector<std::array<float, 4>> boneWeights;  // sums to 1 per vertex
  std::vector<Quaternion> bindRotations;          // per bone: world rotation at bind time
  std::vector<Vector3> bindPositions;             // per bone: world position at bind time
  std::vector<unsigned> indices;                  // triangles
  bool smooth = true;
};

// A node's world transform as the frame left it (see Scene::worldTransforms).
struct WorldTransform {
  Matrix4 matrix;          // local to world: the parents' T * R * S, then the node's own
  Quaternion rotation;     // the product of the local rotations down to this node
  Vector3 scale{1, 1, 1};  // the product of the local scales down to this node
  bool active = false;     // active in the hierarchy
};

class Trace;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Creates a node under `parent` (the root when empty), appended after its last child.
  Node create(std::string_view name, Node parent = {});
  // The first node with this name, in creation order; empty when none.
  Node find(std::string_view name) const;
  // The scene object that carries the component of this class: the scene's content says which
  // object that is (setHostNames); without a table it is the node named after the class.
  using HostNames = std::string_view (*)(std::string_view className);
  void setHostNames(HostNames names) { hostNames_ = names; }
  Node findHost(std::string_view className) const {
    return find(hostNames_ ? hostNames_(className) : className);
  }
  const std::vector<Owned<NodeData>>& nodes() const { return nodes_; }
  std::vector<Node> roots() const;

  // Adds components; each returns the data to fill in.
  DrawableData& addDrawable(Node n, int mesh = -1);
  DrawableData& addSprite(Node n, Sprite s = {});
  LightData& addLight(Node n, LightKind kind);
  CameraData& addCamera(Node n);
  AudioSourceData& addAudioSource(Node n);
  ButtonData& addButton(Node n);
  DropdownData& addDropdown(Node n, std::vector<std::string> options);
  ToggleData& addToggle(Node n, bool on);
  TextData& addText(Node n, std::string_view text);
  ImageData& addImage(Node n, Sprite s = {});
  ImageData& addRawImage(Node n, Sprite s = {});
  ScrollViewData& addScrollView(Node n);
  RectData& addRect(Node n, const RectData& r);
  GroupData& addGroup(Node n);
  PanelData& addPanel(Node n);
  Animator& addAnimator(Node n);

  int addMesh(MeshData m);
  const std::vector<MeshData>& meshes() const { return meshes_; }
  MeshData* mesh(int i) { return i >= 0 && i < static_cast<int>(meshes_.size()) ? &meshes_[i] : nullptr; }

  // The main camera (rendering reads it) and the selected UI control.
  Node mainCamera;
  Node selected() const { return selected_; }
  void select(Node n);  // traced

  // Sky slot and ambient light. Setting the material or a colour property of it refreshes the
  // ambient light, which follows the tint.
  SkyMaterial* skyMaterial() const { return sky_; }
  void setSkyMaterial(SkyMaterial* m);                 // traced as "sky"
  void setSkyColour(std::string_view prop, Colour c);  // on the current material; "tint" traced
  Colour ambient() const { return ambient_; }
  void refreshAmbient();

  // Advances every playing audio source by `seconds` (real time: audio ignores the time scale);
  // a held one stays where it is.
  void advanceAudio(float seconds);
  // Holds every playing source where it is (true) or lets the held ones go on (false). A clip
  // started while others are held plays: it is something the user just asked for.
  void holdAudio(bool hold);
  // The listener's volumes; a change reaches every player at once.
  SoundLevels& soundLevels() { return levels_; }
  const SoundLevels& soundLevels() const { return levels_; }
  // A player's own volume times the listener's level for its kind.
  float effectiveVolume(const AudioSourceData& a) const { return a.volume * levels_.gain(a.kind); }
  // Traces and sends out a player's effective volume when it changed.
  void applyVolume(NodeData* d);
  // The nodes that carry an animator, in creation order (the App steps them each frame).
  const std::vector<NodeData*>& animatorNodes() const { return animatorNodes_; }

  // World transforms, cached. updateWorldTransforms() computes every active node's, parents first,
  // once a frame: App::step calls it after the components' steps and the animators, so it holds
  // the frame as it will be drawn. Readers that draw or hit-test the finished frame (the renderer,
  // the UI) take it from here instead of walking the parents again; it is one vector indexed like
  // nodes() (NodeData::index), so a lookup is an index. A component changing transforms during its
  // step keeps using Node::position() and friends, which are always current; the cache is not
  // (it is empty until the first frame, a node made after it has none until the next, and an
  // inactive node's transform is left as it was until the node is active again).
  void updateWorldTransforms();
  const std::vector<WorldTransform>& worldTransforms() const { return world_; }
  // Reduced motion: in the next updateWorldTransforms() only, `n` (and what hangs on it) is
  // cached, and so drawn, at this world position and local scale, and at this world rotation when
  // one is given; the node's own transform, which the program reads and the trace records, stays
  // as it is. A later call for the same node in the frame replaces an earlier one.
  void holdDrawn(Node n, Vector3 position, Vector3 localScale, std::optional<Quaternion> rotation = {});
  // The node's cached world transform; the identity for an empty handle or a node not yet cached.
  const WorldTransform& worldTransform(Node n) const;

  void setTrace(Trace* t) { trace_ = t; }
  Trace* trace() const { return trace_; }

  // Audio output of the machine, told about every play, stop and volume change.
  struct AudioOut {
    virtual ~AudioOut() = default;
    virtual void play(const AudioSourceData& src, NodeData* node) = 0;
    virtual void stop(NodeData* node) = 0;
    // The effective volume changed (Scene::effectiveVolume).
    virtual void volume(const AudioSourceData& src, NodeData* node) = 0;
    // Held where it is (true), or going on from there (false).
    virtual void hold(NodeData* node, bool held) = 0;
  };
  // Where the players' sound goes; players already playing start on an output attached now.
  void setAudioOut(AudioOut* out);
  AudioOut* audioOut() const { return audioOut_; }

 private:
  std::vector<Owned<NodeData>> nodes_;
  std::vector<MeshData> meshes_;
  std::vector<NodeData*> audioNodes_;
  std::vector<NodeData*> animatorNodes_;
  std::vector<WorldTransform> world_;
  struct Held {
    int node = -1;
    Vector3 localPosition, localScale;
    std::optional<Quaternion> localRotation;
  };
  std::vector<Held> held_;  // for the next updateWorldTransforms()
  Node selected_;
  SkyMaterial* sky_ = nullptr;
  Colour ambient_{0.5f, 0.5f, 0.5f, 1};
  Trace* trace_ = nullptr;
  AudioOut* audioOut_ = nullptr;
  HostNames hostNames_ = nullptr;
  SoundLevels levels_;
};

}  // namespace cr
