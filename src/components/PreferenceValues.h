// The values a run remembers for the next (the settings file's contents, app/Preferences.h reads and
// writes the file). They live below the subsystems: the components take them up and give them back.
#pragma once

#include <string>

namespace cr {

enum class CaptionSize { Small, Medium, Large };

struct Preferences {
  int figures = 0;             // figure-choice entry: 0 a man, 1 a woman, 2 both, 3 none
  std::string activity;        // activity-panel choice ("yoga", ..., "now-and-then"); empty: none
  bool extraGuidance = true;   // the optional clips (ideas, exercise and pose announcements)
  int voiceVolume = 100;       // percent, 0..100
  int soundscapeVolume = 100;  // percent
  int bellVolume = 100;        // percent
  bool mute = false;
  CaptionSize captionSize = CaptionSize::Medium;
  bool alwaysShowControls = false;  // false: the controls fade while the practice runs
  bool reducedMotion = false;       // the camera's orbit and the swings hold still on screen
  bool keepJournal = true;          // "Keep a Journal": each practice is added to the journal
  bool showStreaks = false;         // the journal page tells how many days in a row
  int windowWidth = 1280, windowHeight = 720;
  bool fullscreen = false;

  bool operator==(const Preferences&) const = default;
};

}  // namespace cr
