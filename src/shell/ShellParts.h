// The shell's parts (start page, pause, restart, options, exit, journal, selection keepers): what a
// component of this layer may reach, over the parts of the layers below.
#pragma once

#include "components/Component.h"
#include "routines/RoutineParts.h"

namespace cr {

class PauseButton;
class RestartButton;
class StartButton;
class GuidedStartButton;
class HiddenStartPart;
class QuickStartButton;
class QuickCalmButton;
class ResumeButton;
class ExitButton;
class QuitButton;
class OptionsButton;
class SelectionScroller;
class ExitPanel;
class OptionsMenuToggle;
class ShortcutsCard;
class JournalPage;
class PracticeJournal;
class SafeArea;
class RemoteSelectionKeeper;
class ControlsGuide;

struct ShellParts : RoutineParts {
  // Binds every member to the component of that name in the App's storage.
  template <class Storage>
  ShellParts(const FloorParts& floor, Storage& s)
      : RoutineParts(floor, s),
        pause(s.pause),
        restartButton(s.restartButton),
        startButton(s.startButton),
        guidedStartButton(s.guidedStartButton),
        hiddenStartPart(s.hiddenStartPart),
        quickStart(s.quickStart),
        quickCalm(s.quickCalm),
        resumeButton(s.resumeButton),
        exitButton(s.exitButton),
        quitButton(s.quitButton),
        options(s.options),
        optionsScroller(s.optionsScroller),
        exitPanel(s.exitPanel),
        optionsMenuToggle(s.optionsMenuToggle),
        shortcutsCard(s.shortcutsCard),
        journalPage(s.journalPage),
        practiceJournal(s.practiceJournal),
        safeArea(s.safeArea),
        selectionKeeper(s.selectionKeeper),
        controlsGuide(s.controlsGuide) {}

  PauseButton& pause;
  RestartButton& restartButton;
  StartButton& startButton;
  GuidedStartButton& guidedStartButton;
  HiddenStartPart& hiddenStartPart;
  QuickStartButton& quickStart;
  QuickCalmButton& quickCalm;
  ResumeButton& resumeButton;
  ExitButton& exitButton;
  QuitButton& quitButton;
  OptionsButton& options;
  SelectionScroller& optionsScroller;
  ::cr::ExitPanel& exitPanel;
  ::cr::OptionsMenuToggle& optionsMenuToggle;
  ShortcutsCard& shortcutsCard;
  JournalPage& journalPage;
  PracticeJournal& practiceJournal;
  SafeArea& safeArea;
  RemoteSelectionKeeper& selectionKeeper;
  ControlsGuide& controlsGuide;
};

using ShellComponent = LayerComponent<ShellParts>;

}  // namespace cr
