// Builds the scene's content: every named scene object the components look up, the rooms, the
// figures, the UI layout (in 1920 x 1080 reference pixels), the animator graphs and sky materials.
#pragma once

#include "platform/Platform.h"

namespace cr {

// What the scene's content depends on: the parts of the App's configuration it reads.
struct SceneConfig {
  PlatformId platform = PlatformId::Linux;
  bool hmd = false;          // the head-mounted-display build configuration
  Colour startPageColour{};  // the start page's paper
};

void buildScene(Platform& p, const SceneConfig& c);

// The parts, each in its own source file, called by buildScene in this order.
void buildEnvironmentContent(Platform& p, const SceneConfig& c);   // room, ground, lights, skies
void buildFiguresContent(Platform& p, const SceneConfig& c);       // the two figures, props
void buildChakraContent(Platform& p, const SceneConfig& c);        // markers, glyphs, room pieces
void buildCameraContent(Platform& p, const SceneConfig& c);        // camera rig, "Canvas"
void buildShellContent(Platform& p, const SceneConfig& c);         // start screen, panels, menus
void buildShellIntroContent(Platform& p, const SceneConfig& c);    // toolbar, options menu, quick modes
void buildShellOverlayContent(Platform& p, const SceneConfig& c);  // exit-or-resume panel (built last)
void buildNarrationContent(Platform& p, const SceneConfig& c);     // audio sources, captions, intro
void buildNarrationCover(Platform& p, const SceneConfig& c);       // intro cover and panel (built first)
void buildNarrationIntro(Platform& p, const SceneConfig& c);       // rest of the intro, start screen
void buildRoutinesContent(Platform& p, const SceneConfig& c);      // routine button and panels
void buildJournalContent(Platform& p, const SceneConfig& c);       // the journal page (built last)
void buildJournalOptions(Platform& p);      // the journal's rows of the options card, with the card's own
void buildJournalStartButton(Platform& p);  // the start page's journal button, with its others

// Helpers shared by the content files.
Node uiRoot(Platform& p);  // "Canvas", created on first use
// A UI node under `parent` with a layout rectangle: anchors at `anchor` (0..1), centre offset `pos`
// and size `size` in reference pixels.
Node uiNode(Platform& p, std::string_view name, Node parent, Vector2 anchor, Vector2 pos, Vector2 size);

}  // namespace cr
