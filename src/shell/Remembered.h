// The settings a run remembers for the next, taken from and given back to the components and the
// options' controls ("DdownCaptionSize", "TogReducedMotion", "TogAlwaysShowControls",
// "TogKeepJournal", "TogShowStreaks").
#pragma once

#include <string_view>

#include "components/PreferenceValues.h"

namespace cr {

struct ShellParts;

// The first time the practice begins in a run that remembers (the introduction has ended): the
// figure choice and the activity of the last run. Later calls do nothing.
void takeUpRemembered(ShellParts& app);

// What to remember now: `base` with the choices the user has made in this run (the figures and the
// activity only once the practice has begun).
Preferences rememberedNow(const ShellParts& app, Preferences base);

// The activity the figures do now, as the settings and the journal name it ("yoga", ...,
// "now-and-then"); empty before the first is chosen.
std::string_view activityNow(const ShellParts& app);

}  // namespace cr
