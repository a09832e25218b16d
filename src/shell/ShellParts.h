// The shell's parts (start page, pause, restart, options, exit, journal, selection keepers): what a
// component of this layer may reach, over the parts of the layers below.
#pragma once

#include "components/Component.h"
#include "routines/RoutineParts.h"

namespace cr {

class BtnPause;
class BtnRestart;
class BtnStart;
class BtnStartGuided;
class BtnStartHide;
class BtnQuickstart;
class BtnQuickCalm;
class BtnResume;
class BtnExit;
class BtnMacQuit;
class BtnOptions;
class ScrollRectAutoScroll;
class exitResumeCode;
class contextMenuCode;
class ShortcutsCard;
class JournalPage;
class PracticeJournal;
class SafeArea;
class PS4TouchPadFix;
class PS4TouchPadBugFix;
class Rules;

struct ShellParts : RoutineParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  ShellParts(const FloorParts& floor, Storage& s)
      : RoutineParts(floor, s),
        btnPause(s.btnPause),
        btnRestart(s.btnRestart),
        btnStart(s.btnStart),
        btnStartGuided(s.btnStartGuided),
        btnStartHide(s.btnStartHide),
        btnQuickstart(s.btnQuickstart),
        btnQuickCalm(s.btnQuickCalm),
        btnResume(s.btnResume),
        btnExit(s.btnExit),
        btnMacQuit(s.btnMacQuit),
        btnOptions(s.btnOptions),
        optionsMenuScroll(s.optionsMenuScroll),
        exitResumeCode(s.exitResumeCode),
        contextMenuCode(s.contextMenuCode),
        shortcutsCard(s.shortcutsCard),
        journalPage(s.journalPage),
        practiceJournal(s.practiceJournal),
        safeArea(s.safeArea),
        ps4TouchPadFix(s.ps4TouchPadFix),
        ps4TouchPadBugFix(s.ps4TouchPadBugFix),
        rules(s.rules) {}

  BtnPause& btnPause;
  BtnRestart& btnRestart;
  BtnStart& btnStart;
  BtnStartGuided& btnStartGuided;
  BtnStartHide& btnStartHide;
  BtnQuickstart& btnQuickstart;
  BtnQuickCalm& btnQuickCalm;
  BtnResume& btnResume;
  BtnExit& btnExit;
  BtnMacQuit& btnMacQuit;
  BtnOptions& btnOptions;
  ScrollRectAutoScroll& optionsMenuScroll;
  ::cr::exitResumeCode& exitResumeCode;
  ::cr::contextMenuCode& contextMenuCode;
  ShortcutsCard& shortcutsCard;
  JournalPage& journalPage;
  PracticeJournal& practiceJournal;
  SafeArea& safeArea;
  PS4TouchPadFix& ps4TouchPadFix;
  PS4TouchPadBugFix& ps4TouchPadBugFix;
  Rules& rules;
};

using ShellComponent = LayerComponent<ShellParts>;

}  // namespace cr
