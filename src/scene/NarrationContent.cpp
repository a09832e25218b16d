// The narration's scene objects: the four audio players, the caption and its shadow, the
// introduction screen (cover, background, title, description panel, its buttons), the start
// screen's title and background, the help and sound buttons.
//
// Controls draw in creation order, so the narration builds in three layers: the cover and the
// introduction's background before every other control (the centre and tour buttons sit on it);
// the rest of the introduction and the start screen before the shell's start buttons (which sit on
// the start screen); the caption and the players last, above everything.
#include <string_view>

#include "platform/UiKey.h"
#include "scene/BuildScene.h"
#include "scene/ShellWidgets.h"

namespace cr {

using shellui::button;
using shellui::stretch;
using shellui::text;

namespace {

constexpr Colour kWhite{1, 1, 1, 1};
constexpr Colour kCover{0.035f, 0.03f, 0.09f, 1};  // deep indigo behind the introduction
constexpr Colour kCard{0.07f, 0.065f, 0.13f, 1};  // the introduction's panel: the room does not show through its text
constexpr Colour kSoftInk{0.80f, 0.78f, 0.92f, 1};
constexpr Colour kStartInk{0.18f, 0.14f, 0.32f, 1};
constexpr Colour kCaptionInk{0.97f, 0.96f, 0.93f, 1};
constexpr Colour kCaptionBand{0.03f, 0.03f, 0.07f, 0.72f};

constexpr std::string_view kDescription =
    "<b>About the practice</b>\n\n"
    "The chakras are seven centers of energy along the body, from the root at the base of the spine "
    "to the crown at the top of the head. Each has its own color, element and theme: survival at the "
    "root, comfort at the sacrum, power at the belly, feeling at the heart, expression at the throat, "
    "vision at the head and knowing at the crown.\n\n"
    "The practice moves in gentle periods of twelve seconds, and two voices take turns. First they "
    "ask where your energy or focus is: more up or down, in front or back, centered or scattered. "
    "Then they invite you to follow it in one direction while markers swing out from the center on "
    "the figure and the room takes on its colors. Next you may choose a direction yourself with the "
    "buttons along the bottom of the screen, and then you are invited to sway and relax. After a "
    "full round this screen comes back.\n\n"
    "<b>How to use the program</b>\n\n"
    "Choose one of the seven centers to work with, or take a tour: the random tour moves from center "
    "to center, and the grand tour visits every direction at every center. Spoken instructions "
    "explain the controls. The pause button lets you rest, and restart brings you back here. From "
    "the options you can change what the figures do and how many are shown, start a flow routine "
    "of exercises, or set a sleep timer that ends the program.\n\n"
    "Sit or stand comfortably, breathe slowly and let the voices guide your attention. There is "
    "nothing to get right: simply notice what you feel.";

}  // namespace

// Layer 1, before every other control: the full-view cover and the introduction's background with
// its title and its own buttons. The centre and tour buttons sit in its lower part (y 100..320).
void buildNarrationCover(Platform& p, const SceneConfig& c) {
  Node canvas = uiRoot(p);
  Node cover = uiNode(p, "ImgHide", canvas, {0.5f, 0.5f}, {}, {1920, 1080});
  stretch(cover);
  ImageData& coverImage = p.scene.addImage(cover);
  coverImage.colour = kCover;
  coverImage.enabled = !c.hmd;  // the head-mounted display never covers its view

  // Under the control bar and the count-down of a running timer, over the lower edge by a margin.
  Node panel = uiNode(p, "imgBgIntro", canvas, {0.5f, 0.5f}, {0, -50}, {1560, 840});
  p.scene.addImage(panel).colour = kCard;
  p.scene.addGroup(panel);  // the description panel fades the card and what is on it out behind it
  Node title = uiNode(p, "txtTitle", panel, {0.5f, 1}, {0, -110}, {1400, 130});
  TextData& t = p.scene.addText(title, "<b>Chakra Room</b>");
  t.fontSize = 96;
  t.colour = kWhite;
  text(p, "txtSubtitle", title, {0.5f, 0}, {0, -40}, {1400, 60},
       "<i>Choose a center below, take a tour, or begin where you are.</i>", 36, kSoftInk);

  // The two secondary buttons in a quiet violet that still shows on the dark cover.
  constexpr Colour kSecondary{0.2f, 0.18f, 0.34f, 0.95f};
  button(p, "btnIntroDescr", panel, {0.5f, 1}, {-250, -360}, {440, 84}, "About the Practice", shellui::kControlPx, kSecondary);
  button(p, "BtnInstructions", panel, {0.5f, 1}, {250, -360}, {440, 84}, "Spoken Instructions", shellui::kControlPx,
         kSecondary);
  // The close button comes and goes with the title, so the panel walk does not offer it again.
  // The one plain way on, so it takes the start page's violet and stands out from the card.
  button(p, "BtnIntroClose", title, {0.5f, 0}, {0, -325}, {440, 84}, "Begin", shellui::kControlPx, shellui::kVioletButton);
}

// Layer 2, after the centre and tour buttons and the information panel, before the shell's start
// buttons: the description panel, the next button of the panel walk, the help button and the start
// screen that covers all of it until the user starts.
void buildNarrationIntro(Platform& p, const SceneConfig& c) {
  (void)c;
  Node canvas = uiRoot(p);
  Scene& s = p.scene;

  // The description sits on the activity panel's background when the figures provide one.
  if (!s.find("imgBgAct")) {
    Node bg = uiNode(p, "imgBgAct", canvas, {0.5f, 0.5f}, shellui::kActivityCard, shellui::kActivityCardSize);
    s.addImage(bg).colour = shellui::kCard;
    bg.setActive(false);
  }
  // The scroll view keeps the small layout of the description's viewport (238 x 190, set at
  // start-up) and is scaled up to a comfortable reading size, inside the card with its close
  // button under it.
  constexpr float kContentHeight = 860;
  Node descr = uiNode(p, "txtIntroDescr", canvas, {0.5f, 0.5f}, {0, -20}, {266, 190});
  descr.setLocalScale({2.4f, 2.4f, 1});
  s.addScrollView(descr).contentHeight = kContentHeight;
  Node viewport = uiNode(p, "Viewport", descr, {0.5f, 0.5f}, {}, {238, 190});
  Node content = uiNode(p, "Content", viewport, {0, 1}, {0, 0}, {228, kContentHeight});
  if (RectData* r = content.rect().data()) r->pivot = {0, 1};
  TextData& d = s.addText(content, kDescription);
  d.fontSize = 11;
  d.align = TextAlign::TopLeft;
  d.colour = kWhite;
  descr.setActive(false);

  // The way on from a card, as on every card and panel: the violet button, far enough under the
  // text that its last line stands clear of the button's focus ring. The card shown with the text
  // is sized round the two when it opens.
  button(p, "BtnIntroDescrClose", canvas, {0.5f, 0.5f}, {0, -320}, {320, 84}, "Close", shellui::kControlPx, shellui::kVioletButton);
  // On the introduction's card, which keeps to the middle: 140 above the bottom of the 1080 layout,
  // clear of the card's edge with its focus ring.
  button(p, "BtnNext", canvas, {0.5f, 0.5f}, {0, 140 - 540}, {320, 90}, "Next", shellui::kControlPx, shellui::kVioletButton);
  button(p, "BtnExplain", canvas, {1, 1}, {shellui::barX(shellui::BarSlotRight::Help), shellui::kBarY},
         shellui::kBarButton, "Help")
      .button()
      .data()
      ->shortcuts = {UiKey::H};

  // The start screen: a white page with the title, under the shell's start buttons.
  Node white = uiNode(p, "WhiteBG", canvas, {0.5f, 0.5f}, {}, {1920, 1080});
  stretch(white);
  s.addRawImage(white).colour = c.startPageColour;
  // The band runs from edge to edge of a window of any width.
  Node band = uiNode(p, "TxtIntroBg", white, shellui::kOnStartPage, {0, shellui::kStartBandY}, {0, 320});
  if (RectData* r = band.rect().data()) {
    r->anchorMin.x = 0;
    r->anchorMax.x = 1;
  }
  s.addImage(band).colour = {0.89f, 0.86f, 0.96f, 1};
  Node intro =
      uiNode(p, "TxtIntro", canvas, shellui::kOnStartPage, {0, shellui::kStartBandY + 40}, {1600, 140});
  TextData& it = s.addText(intro, "<b>Chakra Room</b>");
  it.fontSize = 104;
  it.colour = kStartInk;
  text(p, "txtIntroSubtitle", intro, {0.5f, 0}, {0, -50}, {1600, 60},
       "<i>A guided meditation through the seven energy centers</i>", 40, kStartInk);
}

// Layer 3, last: the players, the caption, and the controls nobody sees.
void buildNarrationContent(Platform& p, const SceneConfig& c) {
  Scene& s = p.scene;
  Node canvas = uiRoot(p);

  // The four players, each with the listener's level it follows. The ambient player loops its
  // soundscape under the voices; the music player rings the bowl.
  constexpr struct {
    const char* name;
    SoundKind kind;
  } kPlayers[] = {{"myNoteSource", SoundKind::Voice},
                  {"myLaughSource", SoundKind::Bell},
                  {"myEnvSource", SoundKind::Soundscape},
                  {"myIntroSource", SoundKind::Voice},
                  {"myVoiceSource", SoundKind::Voice}};
  for (const auto& player : kPlayers) {
    AudioSourceData& a = s.addAudioSource(s.create(player.name));
    a.kind = player.kind;
    if (player.kind == SoundKind::Soundscape) {
      a.loop = true;
      a.volume = 0.1f;  // the level a tour step fades from
    }
  }

  // The caption is the scene's object named "Text" (the narration and the safe area find it by
  // name). Button labels that earlier builders happened to call "Text" become "Label", so the
  // lookup cannot land on one of them.
  for (const auto& n : s.nodes())
    if (n->name == "Text") n->name = "Label";

  // The caption in the lower band: light letters with a soft dark shadow on a translucent band,
  // legible on every sky and on the cover (dark letters, should the narration set them, on a light
  // band). The shadow copy carries the same line, never drawn: whatever colour the narration gives
  // it, the caption draws its own shadow, and a second copy under the letters only embosses them.
  constexpr Vector2 kCaptionPos{0, 84}, kCaptionSize{1400, 112};
  text(p, "TextShadow", canvas, {0.5f, 0}, kCaptionPos, kCaptionSize, "", 46, {0, 0, 0, 0}).enabled = false;
  TextData& caption = text(p, "Text", canvas, {0.5f, 0}, kCaptionPos, kCaptionSize, "", 46, kCaptionInk);
  caption.shadow = true;
  caption.band = kCaptionBand;

  // The note that says where the help page is when no browser could open it; the help button
  // shows it. It stands low, over the figure's lap and clear of its face and of the heart's
  // glyph, above the direction buttons and the caption: no taller than its three lines and its
  // close button.
  Node note = uiNode(p, "HelpNote", canvas, {0.5f, 0}, {0, 455}, {1000, 250});
  s.addImage(note).colour = shellui::kCard;
  text(p, "txtHelpNote", note, {0.5f, 1}, {0, -90}, {920, 130}, "", 32);
  button(p, "BtnHelpNoteClose", note, {0.5f, 0}, {0, 60}, {260, 64}, "Close", shellui::kControlPx, shellui::kVioletButton);

  // The head-mounted display shows the line a second time, high in the view.
  if (c.hmd) text(p, "ExplainSD", canvas, {0.5f, 1}, {0, -90}, {1400, 96}, "", 40, kWhite).shadow = true;

  // The sound button (the optional clips) is one of the options, on their card.
  button(p, "BtnSound", canvas, {1, 1}, shellui::optionsCell(1, 2),
         {shellui::kOptionsWide, shellui::kBarButton.y}, "Extra Guidance: On");
  // The music and voice toggles change nothing, so nobody is shown them.
  for (const char* name : {"TogMusic", "TogVoice"}) {
    Node n = uiNode(p, name, canvas, {0.5f, 0.5f}, {}, {60, 60});
    s.addToggle(n, true);
    n.setActive(false);
  }
}

}  // namespace cr
