// The command line's options as `--help` and the manual page list them: one table for both, so
// the two cannot drift apart. Header-only, so the build's manual-page tool reads it too.
#pragma once

#include <string_view>

namespace cr {

// Options for trying the program out and testing it are listed apart from the user's.
enum class OptionSection { User, Testing };

struct OptionHelp {
  std::string_view option;    // "--seconds"
  std::string_view argument;  // "S", or empty for a flag
  std::string_view meaning;   // lower case, no full stop (--help wraps long ones)
  OptionSection section = OptionSection::User;
  char letter = 0;  // the one-letter form ('h' for -h), if it has one
};

inline constexpr OptionHelp kOptionHelp[] = {
    {"--headless", "", "no window and no audio device; runs frames as fast as it can"},
    {"--seconds", "S", "stop after S seconds of unscaled time"},
    {"--frames", "N", "stop after N frames", OptionSection::Testing},
    {"--fps", "N",
     "frame rate of a headless run (default 60); in a window, each frame advances 1/N s of program time, so "
     "that with --seed a scripted run repeats exactly",
     OptionSection::Testing},
    {"--seed", "N", "seed of the random generator (default: from the clock)"},
    {"--script", "FILE",
     "timed user input (lines: SECONDS VERB ARGS); verbs: press NODE, click X Y (a point of the 1920x1080 "
     "layout, y up from the bottom edge), select NODE INDEX, toggle NODE on|off, key NAME (Tab, Shift+Tab, "
     "Enter, Space, Up, Down, Left, Right, W, A, S, D, Escape, Back, F11, M, H, ?), axis Horizontal|Vertical "
     "V, "
     "quit",
     OptionSection::Testing},
    {"--trace", "FILE", "event trace as JSON Lines ('-' for standard output)", OptionSection::Testing},
    {"--log", "FILE", "diagnostic log lines ('-' for standard error)"},
    {"--assets", "DIR", "where the named resources are"},
    {"--platform", "NAME", "behave as on linux (default), windows, macos, android, iphone, tvos or other",
     OptionSection::Testing},
    {"--hmd", "", "the head-mounted-display configuration", OptionSection::Testing},
    {"--help-site", "URL", "base address of the help site (http or https)"},
    {"--window", "WxH", "window size (default 1280x720)"},
    {"--fullscreen", "", "start full screen (F11 toggles)"},
    {"--settings", "FILE",
     "remember the settings in FILE (a headless run remembers none without it; a desktop run uses "
     "$XDG_CONFIG_HOME/chakra-room/settings.ini, else ~/.config/chakra-room/settings.ini)"},
    {"--no-settings", "", "a desktop run without remembered settings"},
    {"--journal", "FILE",
     "keep the practice journal in FILE (a headless run keeps none without it; a desktop run uses "
     "~/.local/share/chakra-room/journal.tsv)"},
    {"--no-journal", "", "a run that writes no practice journal"},
    {"--journal-summary", "",
     "print this week's and this month's minutes and the centres practised, then quit"},
    {"--screenshot", "FILE", "write a PNG of the frame at --screenshot-at seconds, then quit (not headless)"},
    {"--screenshot-at", "S", "program time of the screenshot"},
    {"--screenshot-live", "",
     "the screenshot as the window shows the frame (a software renderer's smaller scene, scaled up), "
     "not the best full-size frame"},
    {"--version", "", "print the version and the licence, then quit"},
    {"--help", "", "print these options, then quit", OptionSection::User, 'h'},
};

}  // namespace cr
