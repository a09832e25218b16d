// What the program remembers between desktop runs, in a small text file: the figure choice, the
// activity, the optional clips, the volumes, the caption size, whether the controls fade while the
// practice runs, reduced motion, the journal's two options, and the window. A headless run reads
// and writes none unless it is given a file, so scripted runs stay repeatable.
//
// The file is the user's as much as ours: a save changes only the values of the program's own
// settings and keeps every other line (comments, names it does not know, other sections, a line it
// could not read) as it stands. It is saved only over a regular file that could be read and holds
// settings, or as a new file.
#pragma once

#include <string>

#include "components/PreferenceValues.h"

namespace cr {

// A file of the program's in the user's folders: $XDG_VARIABLE/chakra-room/NAME when that variable
// is an absolute path, else ~/UNDER_HOME/chakra-room/NAME; empty when neither can be had.
std::string userFilePath(const char* xdgVariable, const char* underHome, const char* name);

// $XDG_CONFIG_HOME/chakra-room/settings.ini, else ~/.config/chakra-room/settings.ini; empty when
// neither variable is set.
std::string defaultPreferencesPath();

// The file as a run finds it.
struct LoadedPreferences {
  Preferences values;    // the defaults wherever the file gives nothing usable
  std::string problem;   // one line for the log; empty when all is well
  std::string note;      // the same for the screen, in a few calm words
  bool saveable = true;  // false: not a file the program may save over (a FIFO, a device, a folder,
                         // one it cannot read, one that holds no settings); it is left as it is
};

// Reads the file without ever blocking (a FIFO is refused, not waited on). A missing file gives the
// defaults quietly; a line that cannot be read is passed over (named in `problem`) and every other
// setting kept. Also removes what an interrupted save of this file left behind. Never throws.
LoadedPreferences loadPreferences(const std::string& path);
// loadPreferences' values, with its problem.
Preferences readPreferences(const std::string& path, std::string& problem);

// Saves the settings into the file a symbolic link at `path` finally names, as a whole or not at
// all: the file's own text with the program's values put in, in a temporary file beside it with its
// mode (a new file 0600 under the umask), flushed to the disk and renamed over it. Makes the folder
// when it is missing. Refuses, false with the reason, what loadPreferences finds not saveable.
bool writePreferences(const std::string& path, const Preferences& p, std::string& error);

// The file a path finally names through its symbolic links (a relative link from its own folder);
// the path itself when it names no link (or nothing yet). Empty, with the reason, for a loop.
std::string followLinks(const std::string& path, std::string& error);

// The text of a new file.
std::string formatPreferences(const Preferences& p);
// Reads a text: false when it is not a settings text at all (bytes that are not text, or not one
// line naming a setting or the program's section among lines that are not settings). A bad line is
// passed over and named in `problem`; `out` has every setting the other lines give.
bool parsePreferences(const std::string& text, Preferences& out, std::string& problem);
// `text` with the program's settings set to `p`: each line of a setting keeps its place, spacing
// and comment; a setting not in the text yet is added to the program's section (made at the end
// when there is none); every other line stays byte for byte.
std::string mergePreferences(const std::string& text, const Preferences& p);

}  // namespace cr
