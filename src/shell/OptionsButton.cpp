#include "shell/OptionsButton.h"

#include "camera/OrbitCamera.h"
#include "chakra/CentreButtons.h"
#include "chakra/CentreCycle.h"
#include "components/AppConfig.h"
#include "components/HeadsetConfig.h"
#include "environment/SkyController.h"
#include "narration/PanelNextButton.h"
#include "narration/Narrator.h"
#include "shell/PauseButton.h"
#include "shell/StartButton.h"
#include "shell/SelectionScroller.h"
#include "shell/ExitPanel.h"

namespace cr {

void OptionsButton::start() {
  bindButton([this] { pushButton(); });
  menu_ = app.platform.scene.find("OptionsMenu");
  card_ = app.platform.scene.find("OptionsCard");
  keepShown = app.platform.scene.find("TogAlwaysShowControls").toggle();
  reducedMotion = app.platform.scene.find("TogReducedMotion").toggle();
  bindSettings();
  // Choosing any entry of the menu also closes it.
  for (int i = 0; i < menu_.childCount(); ++i) menu_.child(i).button().onClick([this] { closePanel(); });
  closePanel();
}

bool OptionsButton::practiceRuns() const {
  return app.startButton.pressedOnce() && !app.narrator.introShowing() && !app.pause.paused() &&
         !app.exitPanel.panelShown();
}

void OptionsButton::update() {
  UiModel& ui = app.platform.ui;
  ui.allowRest(practiceRuns());
  ui.keepControlsShown(keepShown.isOn());
  // Reduced motion holds the view and the room still on screen; the markers hold themselves.
  if (motionHeld()) {
    app.cycle.holdRoomStill();
    app.camera.holdStill();
  }
}

void OptionsButton::bindSettings() {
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

void OptionsButton::setCaptionSize(int size) {
  // Small, medium and large captions, the medium one the scene's own size.
  constexpr float kScale[] = {0.8f, 1.0f, 1.25f};
  const float scale = kScale[size < 0 ? 0 : size > 2 ? 2 : size];
  for (const char* name : {"Text", "TextShadow"})
    if (NodeData* d = app.platform.scene.find(name).data(); d && d->text)
      d->text->fontSize = kCaptionPixels * scale;
}

void OptionsButton::pushButton() {
  if (panelOpen)
    closePanel();
  else
    openPanel();
}

void OptionsButton::openPanel() {
  optionsChanged = true;
  if (app.narrator.introShowing()) {
    // The introduction ends at a random centre, without the walk through the information panel.
    app.narrator.setPanelWalkAfterIntro(false);
    if (!app.headset.headMounted()) app.panelNextButton.hide();
    app.randomCentreButton.pushButton();
  }
  panelOpen = true;
  menu_.setActive(true);
  app.optionsScroller.onEnable();
  app.cycle.showOptionButtons();  // the posture dropdown and the sky button, the dropdown selected
}

void OptionsButton::closePanel() {
  // Everything the options showed goes with them, the sky button as before and now also the posture
  // dropdown, which used to stay on screen for good.
  app.cycle.hideOptionButtons();
  panelOpen = false;
  menu_.setActive(false);
}

}  // namespace cr
