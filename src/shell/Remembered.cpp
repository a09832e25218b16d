#include "shell/Remembered.h"

#include <algorithm>
#include <string_view>

#include "components/AppConfig.h"
#include "figures/ActivityButton.h"
#include "figures/FigureChoice.h"
#include "figures/PostureChoice.h"
#include "narration/SoundButton.h"
#include "shell/StartButton.h"

namespace cr {

namespace {

// Activity words in the order of the posture numbers 2..9, then random postures.
constexpr std::string_view kActivities[] = {"yoga",  "tai-chi", "qi-gong", "walk-backwards", "walk",
                                            "stand", "sit",     "pray",    "now-and-then"};

ActivityButton* activityButton(const RememberedSources& app, std::string_view word) {
  ActivityButton* buttons[] = {&app.yogaButton,  &app.taiChiButton, &app.qiGongButton, &app.walkBackwardsButton, &app.walkButton,
                               &app.standButton, &app.sitActivityButton, &app.prayButton,   &app.randomActivityButton};
  for (size_t i = 0; i < std::size(kActivities); ++i)
    if (kActivities[i] == word) return buttons[i];
  return nullptr;
}

}  // namespace

void takeUpRemembered(const RememberedSources& app) {
  if (!app.config.remembered || app.startButton.rememberedTakenUp()) return;
  app.startButton.markRememberedTakenUp();
  const Preferences& r = *app.config.remembered;
  if (r.figures != app.figureChoice.dropdown().value()) {
    app.figureChoice.dropdown().setValue(r.figures);
    app.figureChoice.valueChanged();
  }
  // As if its button were pressed: the figures take it up and the voice names it.
  if (ActivityButton* b = activityButton(app, r.activity)) b->pushButton();
}

Preferences rememberedNow(const RememberedSources& app, Preferences base) {
  // Until the practice has begun the figures and the activity are the remembered ones still (the
  // practice takes them up when it begins): a run that ends before keeps them as they were.
  if (app.startButton.rememberedTakenUp()) {
    base.figures = std::clamp(app.figureChoice.dropdown().value(), 0, 3);
    if (const std::string_view activity = activityNow(app.postureChoice); !activity.empty()) base.activity = activity;
  }
  base.extraGuidance = app.soundButton.guidanceOn();
  const Scene& scene = app.platform.scene;
  const SoundLevels& levels = scene.soundLevels();
  base.voiceVolume = levels.percent(SoundKind::Voice);
  base.soundscapeVolume = levels.percent(SoundKind::Soundscape);
  base.bellVolume = levels.percent(SoundKind::Bell);
  base.mute = levels.muted();
  if (Dropdown d = scene.find("DdownCaptionSize").dropdown())
    base.captionSize = static_cast<CaptionSize>(std::clamp(d.value(), 0, 2));
  if (Toggle t = scene.find("TogReducedMotion").toggle()) base.reducedMotion = t.isOn();
  if (Toggle t = scene.find("TogAlwaysShowControls").toggle()) base.alwaysShowControls = t.isOn();
  if (Toggle t = scene.find("TogKeepJournal").toggle()) base.keepJournal = t.isOn();
  if (Toggle t = scene.find("TogShowStreaks").toggle()) base.showStreaks = t.isOn();
  return base;
}

std::string_view activityNow(const PostureChoice& posture) {
  if (posture.randomPostures()) return kActivities[8];
  if (posture.posture() >= 2 && posture.posture() <= 9) return kActivities[posture.posture() - 2];
  return {};
}

}  // namespace cr
