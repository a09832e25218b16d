// The 3D renderer: draws the scene graph as it stands after a frame, with OpenGL 3.3 core.
//
// What it draws, in order:
//  - the sky: a full-screen procedural pass from the scene's sky material (its look and parameters,
//    see Sky.h), multiplied by the material's tint; grey (0.5) is neutral, as in the common engines;
//  - opaque meshes (material alpha 1), lit by the directional lights (such as "Directional Light"),
//    the point lights (the centre light, "CameraLight") and the scene's ambient light, with gentle
//    fog towards the sky's horizon;
//  - translucent meshes (alpha below 1) and sprites, sorted back to front.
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
  // of the window's size and scales it up smoothly (for renderers without a GPU).
  bool init(TextureCache& textures, int msaaSamples, float renderScale, std::string& error);
  // Draws the scene into the default framebuffer of `width` x `height` pixels. `seconds` drives
  // the sky's slow motion (clouds, stars). `bestQuality` draws this frame at the window's full size
  // with the most multisampling the driver has, whatever the settings (a screenshot's frame).
  // Nothing is drawn for a zero-sized target.
  void draw(const Scene& scene, double seconds, int width, int height, bool bestQuality = false);
  const RenderStats& stats() const { return stats_; }
  int msaaSamples() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  RenderStats stats_;
};

}  // namespace cr
