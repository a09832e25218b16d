// The settings a run remembers for the next, taken from and given back to the components and the
// options' controls ("DdownCaptionSize", "TogReducedMotion", "TogAlwaysShowControls",
// "TogKeepJournal", "TogShowStreaks").
#pragma once

#include <string_view>

#include "components/PreferenceValues.h"

namespace cr {

class ActivityButton;
struct AppConfig;
class FigureChoice;
class Platform;
class PostureChoice;
class SoundButton;
class StartButton;

// What these read and change, bound from the App's parts (it converts from them).
struct RememberedSources {
  template <class From>
  RememberedSources(From& s)  // NOLINT(google-explicit-constructor)
      : platform(s.platform),
        config(s.config),
        postureChoice(s.postureChoice),
        yogaButton(s.yogaButton),
        taiChiButton(s.taiChiButton),
        qiGongButton(s.qiGongButton),
        walkBackwardsButton(s.walkBackwardsButton),
        walkButton(s.walkButton),
        standButton(s.standButton),
        sitActivityButton(s.sitActivityButton),
        prayButton(s.prayButton),
        randomActivityButton(s.randomActivityButton),
        figureChoice(s.figureChoice),
        soundButton(s.soundButton),
        startButton(s.startButton) {}
  Platform& platform;
  const AppConfig& config;
  PostureChoice& postureChoice;
  ActivityButton& yogaButton;
  ActivityButton& taiChiButton;
  ActivityButton& qiGongButton;
  ActivityButton& walkBackwardsButton;
  ActivityButton& walkButton;
  ActivityButton& standButton;
  ActivityButton& sitActivityButton;
  ActivityButton& prayButton;
  ActivityButton& randomActivityButton;
  FigureChoice& figureChoice;
  SoundButton& soundButton;
  StartButton& startButton;
};

// The first time the practice begins in a run that remembers (the introduction has ended): the
// figure choice and the activity of the last run. Later calls do nothing.
void takeUpRemembered(const RememberedSources& app);

// What to remember now: `base` with the choices the user has made in this run (the figures and the
// activity only once the practice has begun).
Preferences rememberedNow(const RememberedSources& app, Preferences base);

// The activity the figures do now, as the settings and the journal name it ("yoga", ...,
// "now-and-then"); empty before the first is chosen.
std::string_view activityNow(const PostureChoice& posture);

}  // namespace cr
