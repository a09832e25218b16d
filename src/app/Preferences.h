// What the program remembers between desktop runs, in a small text file: the figure choice, the
// activity, the optional clips, the volumes, the caption size, whether the controls fade while the
// practice runs, reduced motion, the journal's two options, and the window. A headless run reads
// and writes none unless it is given a file, so scripted runs stay repeatable.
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

// $XDG_CONFIG_HOME/chakra-room/settings.ini, else ~/.config/chakra-room/settings.ini; empty when
// neither variable is set.
std::string defaultPreferencesPath();

// Reads the file. A missing file gives the defaults quietly; an unreadable or damaged one gives the
// defaults and says why in `problem` (one line for the log). Never throws.
Preferences readPreferences(const std::string& path, std::string& problem);

// Writes the file as a whole or not at all: a temporary file in the same folder, flushed to the
// disk, then renamed over the old one. Makes the folder when it is missing. False with the reason.
bool writePreferences(const std::string& path, const Preferences& p, std::string& error);

// The text of the file, and its reading (false for anything that is not such a text).
std::string formatPreferences(const Preferences& p);
bool parsePreferences(const std::string& text, Preferences& out, std::string& problem);

}  // namespace cr
