// The one list of the App's components. Every member of App, its start-up order and its per-frame
// order come from here; nothing else names the components one by one.
//
// This file is included several times with different definitions of the two macros (it has no
// include guard on purpose):
//   CR_COMPONENT(Type, member, extra constructor arguments...)
//     one instance of `Type` owned by the App and reached as `app.member`. The entries are in
//     start-up order: App::start() runs every `member.start()` once, top to bottom (a component
//     with no start-up step inherits an empty one). The reason for each place is written beside it.
//   CR_FRAME_STEP(member, step)
//     App::step() calls `member.step()` once a frame, top to bottom, before the animators run.
//
// Moving an entry changes what the program does: keep the reasons true when you do.

#ifdef CR_COMPONENT
// ---- 1. The build configuration: fixed when the App is built (the chakra cycle's start-up reads
// HeadsetConfig.numOthers); no start-up step.
CR_COMPONENT(HeadsetConfig, headset)

// ---- 2. Figure drivers, before anything asks where a centre lies on a body.
CR_COMPONENT(ActivityCodes, activityCodes)
CR_COMPONENT(MainFigureDriver, mainFigure)
CR_COMPONENT(PartnerFigureDriver, partnerFigure)

// ---- 3. The environment takes its scene objects before the first centre choice, which sets the
// room cube and the sky. (The camera's goal height only needs figure A, so the camera itself can
// wait for the markers.)
CR_COMPONENT(RoomCube, roomCube)
CR_COMPONENT(SkyController, sky)
CR_COMPONENT(SecondRoomSurface, secondRoom)

// ---- 4. Narration (audio sources, texts) before the cycle names a centre.
CR_COMPONENT(Narrator, narrator)
CR_COMPONENT(IntroDescription, introDescription)
CR_COMPONENT(SoundButton, soundButton)
CR_COMPONENT(HeadsetCaption, headsetCaption)
CR_COMPONENT(IntroCloseButton, introCloseButton)
CR_COMPONENT(DescriptionCloseButton, descriptionCloseButton)
CR_COMPONENT(InstructionsButton, instructionsButton)
CR_COMPONENT(PanelNextButton, panelNextButton)
CR_COMPONENT(IntroCover, introCover)  // the cover is up from the first frame
CR_COMPONENT(StartText, startText)
CR_COMPONENT(StartTextBackground, startTextBackground)
CR_COMPONENT(StartWhiteBackground, startWhiteBackground)
CR_COMPONENT(HelpButton, helpButton)

// ---- 5. The chakra cycle picks the first centre and sets the scene to it. The glyphs, the panel
// parts and the direction buttons take their scene objects first (the cycle shows the glyphs,
// fills and hides the panel and hides the buttons); the markers then place themselves once.
CR_COMPONENT(MainFigureGlyph, mainGlyph)
CR_COMPONENT(PartnerFigureGlyph, partnerGlyph)
CR_COMPONENT(InfoPanelLeftText, infoLeftText)
CR_COMPONENT(InfoPanelLeftShadow, infoLeftShadow)
CR_COMPONENT(InfoPanelCrystal, infoCrystal)
CR_COMPONENT(InfoPanelRightText, infoRightText)
CR_COMPONENT(InfoPanelRightShadow, infoRightShadow)
CR_COMPONENT(InfoPanelElement, infoElement)
CR_COMPONENT(DirectionButton, directionUp, 0)
CR_COMPONENT(DirectionButton, directionDown, 1)
CR_COMPONENT(DirectionButton, directionFront, 2)
CR_COMPONENT(DirectionButton, directionBack, 3)
CR_COMPONENT(DirectionButton, directionRight, 4)
CR_COMPONENT(DirectionButton, directionLeft, 5)
CR_COMPONENT(DirectionButton, directionCentre, 6)
CR_COMPONENT(DirectionButton, directionScatter, 7)
CR_COMPONENT(DirectionButton, directionSelf, 8)
CR_COMPONENT(DirectionButton, directionOther, 9)
CR_COMPONENT(CentreCycle, cycle)  // the first centre: needs every entry above
CR_COMPONENT(PartnerCentreMarker, partnerMarker)
CR_COMPONENT(MainSecondMarker, mainSecondMarker)
CR_COMPONENT(PartnerSecondMarker, partnerSecondMarker)
CR_COMPONENT(CirclingLight, circlingLight)
// The camera asks for 60 frames per second and a vertical-sync count of 3, stands the rig at
// angle 180 and re-places the four markers, so it comes after the markers have their objects.
CR_COMPONENT(OrbitCamera, camera)

// ---- 6. Controls bind their presses and hide themselves.
CR_COMPONENT(CentreButton, randomCentreButton, 0)
CR_COMPONENT(CentreButton, rootButton, 1)
CR_COMPONENT(CentreButton, sacralButton, 2)
CR_COMPONENT(CentreButton, solarPlexusButton, 3)
CR_COMPONENT(CentreButton, heartButton, 4)
CR_COMPONENT(CentreButton, throatButton, 5)
CR_COMPONENT(CentreButton, browButton, 6)
CR_COMPONENT(CentreButton, crownButton, 7)
CR_COMPONENT(RandomTourButton, randomTourButton)
CR_COMPONENT(GrandTourButton, grandTourButton)
CR_COMPONENT(PostureChoice, postureChoice)
CR_COMPONENT(ActivityPanelButton, activityButton)
CR_COMPONENT(ActivityButton, yogaButton, "BtnYoga", 1, ActivityButton::Random::SetFalse)
CR_COMPONENT(ActivityButton, taiChiButton, "BtnTaiChi", 2, ActivityButton::Random::SetFalse)
CR_COMPONENT(ActivityButton, qiGongButton, "BtnQiGong", 3, ActivityButton::Random::SetFalse)
CR_COMPONENT(ActivityButton, walkBackwardsButton, "BtnWalkBk", 4, ActivityButton::Random::SetFalse)
CR_COMPONENT(ActivityButton, walkButton, "BtnWalk", 5, ActivityButton::Random::SetFalse)
CR_COMPONENT(ActivityButton, standButton, "BtnStand", 6, ActivityButton::Random::SetFalse)
CR_COMPONENT(ActivityButton, sitActivityButton, "BtnActSit", 7, ActivityButton::Random::SetFalse)
CR_COMPONENT(ActivityButton, prayButton, "BtnPray", 8, ActivityButton::Random::Unchanged)
CR_COMPONENT(ActivityButton, randomActivityButton, "BtnActRand", -1, ActivityButton::Random::SetTrue)
CR_COMPONENT(ActivityButton, lieDownButton, "BtnLie", 8, ActivityButton::Random::SetFalse)
// The figure choice after the figure drivers: its first choice moves figure A and reads both.
CR_COMPONENT(FigureChoice, figureChoice)
CR_COMPONENT(FigureChoiceButton, figureButton)
CR_COMPONENT(GenderButton, genderButton)
CR_COMPONENT(MainSeat, mainSeat)
CR_COMPONENT(PartnerSeat, partnerSeat)
CR_COMPONENT(SittingBox, sittingBox)
CR_COMPONENT(StepCodeToggle, stepCodeToggle)
CR_COMPONENT(DirectionInput, directionInput)

// ---- 7. The routines and the shell. Their start-ups only take their own objects, bind presses and
// put things away (the routine button, the timer options panel, pause, restart, the quick modes,
// the exit-or-resume panel). The routine dropdown's start-up sets the routine's exercise to 0.
CR_COMPONENT(RoutineRunner, routines)
CR_COMPONENT(ExerciseDropdown, exerciseDropdown)
CR_COMPONENT(TimerHoursDropdown, timerHours)
CR_COMPONENT(TimerMinutesDropdown, timerMinutes)
CR_COMPONENT(TimerStartButton, timerStartButton)
CR_COMPONENT(TimerCancelButton, timerCancelButton)
CR_COMPONENT(FlowRoutineEntry, flowEntry)
CR_COMPONENT(FlowYesButton, flowYes)
CR_COMPONENT(FlowNoButton, flowNo)
CR_COMPONENT(VideoStartButton, videoStart)
CR_COMPONENT(VideoStopButton, videoStop)
CR_COMPONENT(SleepTimerEntry, sleepTimerEntry)
CR_COMPONENT(GuidedRoutineEntry, guidedRoutineEntry)
CR_COMPONENT(RoutineCycleCounter, routineCycleCounter)  // no start-up step
CR_COMPONENT(PauseButton, pause)
CR_COMPONENT(RestartButton, restartButton)
CR_COMPONENT(StartButton, startButton)
CR_COMPONENT(GuidedStartButton, guidedStartButton)
CR_COMPONENT(HiddenStartPart, hiddenStartPart)
CR_COMPONENT(QuickStartButton, quickStart)
CR_COMPONENT(QuickCalmButton, quickCalm)
CR_COMPONENT(ResumeButton, resumeButton)
CR_COMPONENT(ExitButton, exitButton)
CR_COMPONENT(QuitButton, quitButton)
// The options menu closes in its start-up, which hides the sky button: the sky has started.
CR_COMPONENT(OptionsButton, options)
CR_COMPONENT(SelectionScroller, optionsScroller, "OptionsMenu")  // the options menu's entries
CR_COMPONENT(ExitPanel, exitPanel)
CR_COMPONENT(OptionsMenuToggle, optionsMenuToggle)
CR_COMPONENT(ShortcutsCard, shortcutsCard)  // binds the options' Keyboard Shortcuts button
// The journal: the page binds its buttons on the start page and the options card; the keeper takes
// the options' toggle and listens for the quit.
CR_COMPONENT(JournalPage, journalPage)
CR_COMPONENT(PracticeJournal, practiceJournal)
CR_COMPONENT(SafeArea, safeArea)
CR_COMPONENT(RemoteSelectionKeeper, selectionKeeper)        // no start-up step
// After the direction input's start-up: tilt input is turned off here, on every platform.
CR_COMPONENT(ControlsGuide, controlsGuide)
CR_COMPONENT(ViewingFaceButton, viewingFace)
CR_COMPONENT(RotateViewButton, rotateView)
CR_COMPONENT(SitStandButton, sitStand)
#endif

#ifdef CR_FRAME_STEP
CR_FRAME_STEP(mainFigure, update)
CR_FRAME_STEP(partnerFigure, update)
// The seats and the box follow the hips just sampled.
CR_FRAME_STEP(mainSeat, update)
CR_FRAME_STEP(partnerSeat, update)
CR_FRAME_STEP(sittingBox, update)
// The routine counter looks at the cycle timer just before and just after the cycle's step, so
// that it sees each period end exactly once.
CR_FRAME_STEP(routineCycleCounter, beforeCycle)
CR_FRAME_STEP(cycle, update)
CR_FRAME_STEP(routineCycleCounter, update)
CR_FRAME_STEP(partnerMarker, update)
CR_FRAME_STEP(mainSecondMarker, update)
CR_FRAME_STEP(partnerSecondMarker, update)
CR_FRAME_STEP(mainGlyph, update)
CR_FRAME_STEP(partnerGlyph, update)
CR_FRAME_STEP(circlingLight, update)
CR_FRAME_STEP(roomCube, update)
CR_FRAME_STEP(sky, update)
CR_FRAME_STEP(secondRoom, update)
CR_FRAME_STEP(camera, update)
CR_FRAME_STEP(narrator, update)
CR_FRAME_STEP(introDescription, update)
CR_FRAME_STEP(headsetCaption, update)
CR_FRAME_STEP(routines, update)
// The journal counts the practice's time and notes what it visits once the cycle, the tours and
// the routines have stepped (it sees the sleep timer's end in the frame it comes).
CR_FRAME_STEP(practiceJournal, update)
// Shell: the shortcuts card, the menu key, the safe area and, on the television box, the
// selection keepers. The card first, so the Escape that closes it goes no further; then the
// options menu: showing it selects the posture dropdown, and the exit-or-resume panel, called up
// by the same key, must end the frame holding the selection.
CR_FRAME_STEP(journalPage, update)    // takes the Escape that closes it
CR_FRAME_STEP(shortcutsCard, update)  // takes the Escape that closes it
CR_FRAME_STEP(optionsMenuToggle, update)
CR_FRAME_STEP(exitPanel, update)
CR_FRAME_STEP(safeArea, update)
CR_FRAME_STEP(optionsScroller, update)
CR_FRAME_STEP(selectionKeeper, update)
// Whether the controls may rest, once the frame has settled the pages and panels.
CR_FRAME_STEP(options, update)
// Last: the first-frames block sets the cycle up after its step in the third frame, so the
// introduction opens in the fourth.
CR_FRAME_STEP(directionInput, update)
#endif
