#include "shell/BtnOptions.h"

#include "app/App.h"
#include "camera/CircleCamera.h"
#include "chakra/BtnChakra.h"
#include "chakra/Chakra.h"
#include "environment/BtnSkybox.h"
#include "narration/BtnNext.h"
#include "narration/Explain.h"
#include "shell/BtnPause.h"
#include "shell/BtnStart.h"
#include "shell/IsOculus.h"
#include "shell/ScrollRectAutoScroll.h"
#include "shell/exitResumeCode.h"

namespace cr {

void BtnOptions::start() {
  bindButton([this] { pushButton(); });
  myMenu = app.platform.scene.find("OptionsMenu");
  myCard = app.platform.scene.find("OptionsCard");
  keepShown = app.platform.scene.find("TogAlwaysShowControls").toggle();
  reducedMotion = app.platform.scene.find("TogReducedMotion").toggle();
  bindSettings();
  // Choosing any entry of the menu also closes it.
  for (int i = 0; i < myMenu.childCount(); ++i) myMenu.child(i).button().onClick([this] { closePanel(); });
  closePanel();
}

bool BtnOptions::practiceRuns() const {
  return app.btnStart.pressedOnce() && !app.explain.introShowing() && !app.btnPause.paused() &&
         !app.exitResumeCode.panelShown();
}

void BtnOptions::update() {
  UiModel& ui = app.platform.ui;
  ui.allowRest(practiceRuns());
  ui.keepControlsShown(keepShown.isOn());
  // Reduced motion holds the view and the room still on screen; the markers hold themselves.
  if (motionHeld()) {
    app.chakra.holdRoomStill();
    app.circleCamera.holdStill();
  }
}

void BtnOptions::bindSettings() {
  Scene& scene = app.platform.scene;
  SoundLevels& levels = scene.soundLevels();
  // The levels' dropdowns step by a tenth: entry i is 10 i percent.
  const struct {
    const char* name;
    SoundKind kind;
  } kLevels[] = {{"DdownVoiceLevel", SoundKind::Voice},
                 {"DdownSoundscapeLevel", SoundKind::Soundscape},
                 {"DdownBellLevel", SoundKind::Bell}};
  for (const auto& level : kLevels) {
    Dropdown d = scene.find(level.name).dropdown();
    const SoundKind kind = level.kind;
    d.onValueChanged([&levels, kind](int v) { levels.setPercent(kind, v * 10); });
  }
  scene.find("DdownCaptionSize").dropdown().onValueChanged([this](int v) { setCaptionSize(v); });

  // As the last run left them.
  const auto& r = app.config.remembered;
  if (!r) return;
  levels.setPercent(SoundKind::Voice, r->voiceVolume);
  levels.setPercent(SoundKind::Soundscape, r->soundscapeVolume);
  levels.setPercent(SoundKind::Bell, r->bellVolume);
  levels.setMuted(r->mute);
  for (const auto& level : kLevels)
    scene.find(level.name).dropdown().setValue((levels.percent(level.kind) + 5) / 10);
  scene.find("DdownCaptionSize").dropdown().setValue(static_cast<int>(r->captionSize));
  setCaptionSize(static_cast<int>(r->captionSize));
  reducedMotion.setIsOn(r->reducedMotion);
  keepShown.setIsOn(r->alwaysShowControls);
}

void BtnOptions::setCaptionSize(int size) {
  // Small, medium and large captions, the medium one the scene's own size.
  constexpr float kScale[] = {0.8f, 1.0f, 1.25f};
  const float scale = kScale[size < 0 ? 0 : size > 2 ? 2 : size];
  for (const char* name : {"Text", "TextShadow"})
    if (NodeData* d = app.platform.scene.find(name).data(); d && d->text)
      d->text->fontSize = kCaptionPixels * scale;
}

void BtnOptions::pushButton() {
  if (panelOpen)
    closePanel();
  else
    openPanel();
}

void BtnOptions::openPanel() {
  optionsChanged = true;
  if (app.explain.introShowing()) {
    // The introduction ends at a random centre, without the walk through the information panel.
    app.explain.setPanelWalkAfterIntro(false);
    if (!app.isOculus.headMounted()) app.btnNext.hide();
    app.btnC0.pushButton();
  }
  panelOpen = true;
  myMenu.setActive(true);
  app.optionsMenuScroll.onEnable();
  app.chakra.showOptionButtons();  // the posture dropdown and the sky button, the dropdown selected
}

void BtnOptions::closePanel() {
  // Everything the options showed goes with them, the sky button as before and now also the posture
  // dropdown, which used to stay on screen for good.
  app.chakra.hideOptionButtons();
  panelOpen = false;
  myMenu.setActive(false);
}

}  // namespace cr
