#include "scene/BuildScene.h"

#include "scene/HostNodes.h"

namespace cr {

void buildScene(Platform& p, const SceneConfig& c) {
  p.scene.setHostNames(&hostNodeName);
  buildNarrationCover(p, c);  // first: the controls draw in creation order, the cover under all
  buildEnvironmentContent(p, c);
  buildFiguresContent(p, c);
  buildChakraContent(p, c);
  buildCameraContent(p, c);
  buildShellIntroContent(p,
                         c);  // the shell's toolbar and quick modes: over the cover, under the start screen
  buildNarrationIntro(p, c);  // under the shell's start buttons
  buildShellContent(p, c);
  buildNarrationContent(p, c);
  buildRoutinesContent(p, c);
  buildShellOverlayContent(p, c);  // the exit-or-resume panel over everything
  buildJournalContent(p, c);       // last, so the nodes above keep their places in the scene
}

Node uiRoot(Platform& p) {
  Node canvas = p.scene.find("Canvas");
  if (canvas) return canvas;
  canvas = p.scene.create("Canvas");
  RectData r;
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  p.scene.addRect(canvas, r);
  return canvas;
}

Node uiNode(Platform& p, std::string_view name, Node parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  Node n = p.scene.create(name, parent ? parent : uiRoot(p));
  RectData r;
  r.anchorMin = r.anchorMax = anchor;
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  p.scene.addRect(n, r);
  return n;
}

}  // namespace cr
