// The 3D renderer: draws the scene graph as it stands after a frame, with OpenGL 3.3 core.
//
// What it draws, pass by pass:
//  - sky: a full-screen procedural pass from the scene's sky material (its look and parameters,
//    see Sky.h), washed by the material's tint (grey 0.5 is neutral) in a perceptual space and
//    held below white;
//  - opaque: meshes of material alpha 1, lit by the directional lights (such as "Directional
//    Light"), the point lights (the centre light, "CameraLight") and the scene's ambient light,
//    with a rim light and a haze that carries the far ground into the horizon; the figures and
//    closed meshes without their far faces;
//  - translucent: the crystal shells round the room (translucent meshes with inward faces round
//    the camera) as a faint glass that glows at its edges and fades near the camera, then the
//    other translucent meshes, far to near;
//  - symbols: sprites as soft glowing signs in front of everything, eased aside from the figures'
//    faces and faded while a nearer one passes over them; their scene positions stay as they are;
//  - post: the offscreen picture into the window (samples resolved, or a smaller picture smoothed
//    and scaled up; then, on a software renderer, the stars where its sky shows, the box round the
//    figures drawn again at the window's size and the symbols over all, each at the window's size).
// The UI is drawn over it by the session.
// Only drawables that are visible on nodes active in the hierarchy are drawn.
//
// Conventions the scene content can rely on:
//  - A mesh's vertices are in its node's local frame; the node's world position, rotation and
//    scale place it.
//  - A skinned mesh (bone weights in the mesh and DrawableData::bones filled) is placed by its bones
//    alone, as in the common engines: a vertex is taken from the bind pose (MeshData::bindPositions
//    and bindRotations, the bones' world transforms when the mesh was bound, the same frame the
//    vertices are given in) to each bone's current world transform, blended by its weights, on the
//    GPU. The mesh node's own transform does not apply.
//  - A sprite is a quad one unit high, as wide as its picture's aspect, in its node's local x-y
//    plane, scaled by the node's scale. It reads the right way round when looked at along the
//    node's +z axis (from the node's -z side), and is drawn from both sides.
//  - Meshes are drawn from both sides; outward normals are expected (a translucent closed shape
//    draws its far side first, then its near side, decided by the normals, not by the winding).
#pragma once

#include <memory>
#include <string>

#include "platform/Framing.h"
#include "platform/Scene.h"

namespace cr {

class TextureCache;

struct RenderStats {
  int opaque = 0, translucent = 0, sprites = 0, skinned = 0;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Compiles the shaders and makes the fixed buffers; needs a current GL 3.3 core context.
  // `msaaSamples` 0 turns multisampling off; `renderScale` below 1 draws the scene at that share
  // of the window's size and scales it up smoothly, and a `pixelBudget` above 0 draws it within
  // that many pixels whatever the window's size (for renderers without a GPU).
  bool init(TextureCache& textures, int msaaSamples, float renderScale, long pixelBudget, std::string& error);
  // Draws the scene into the default framebuffer of `width` x `height` pixels. `seconds` drives
  // the sky's slow motion (clouds, stars). `bestQuality` draws this frame at the window's full size
  // with the most multisampling the driver has, whatever the settings (a screenshot's frame).
  // Nothing is drawn for a zero-sized target.
  void draw(const Scene& scene, double seconds, int width, int height, bool bestQuality = false);
  // Draws the scene softened into the default framebuffer, as the backdrop of a page over the
  // whole window: a small blurred picture of it, taken again only when `refresh` is set (or the
  // last frame drew the scene itself), so a page that stays up costs one copy a frame.
  void drawBackdrop(const Scene& scene, double seconds, int width, int height, bool refresh);
  // A scene that holds still, drawn at the window's full size into a kept picture (taken again only
  // when `refresh` is set or another picture was drawn since), and shown with its edges smoothed.
  void drawStill(const Scene& scene, double seconds, int width, int height, bool refresh);
  // How far, in window pixels, the furthest of the scene's drawn things (each drawable's node, each
  // bone of a figure) now stands on screen from where the last picture drew it; very large when
  // the scene has changed its make-up. Moves the framing on to `seconds`, as draw() does.
  float motion(const Scene& scene, double seconds, int width, int height);
  // Lets go of every mesh uploaded so far, the kept pictures and what was known of the scene's
  // nodes and view: a new App's meshes and nodes may reuse the last one's memory, which must not be
  // taken for the same mesh or node.
  void forgetScene();
  // The part of the picture a card takes that the figures give way to from the next frame on
  // (empty: none); see Framing.h.
  void giveWayTo(const PictureArea& area);
  // Whether the live picture is drawn small and scaled up (a software renderer).
  bool smallScene() const;
  const RenderStats& stats() const { return stats_; }
  int msaaSamples() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  RenderStats stats_;
};

}  // namespace cr
