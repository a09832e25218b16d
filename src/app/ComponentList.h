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
// IsOculus.numOthers); no start-up step.
CR_COMPONENT(IsOculus, isOculus)

// ---- 2. Figure drivers, before anything asks where a centre lies on a body.
CR_COMPONENT(Act, act)
CR_COMPONENT(Default0Change, default0Change)
CR_COMPONENT(Default0bChange, default0bChange)

// ---- 3. The environment takes its scene objects before the first centre choice, which sets the
// room cube and the sky. (The camera's goal height only needs figure A, so the camera itself can
// wait for the markers.)
CR_COMPONENT(CubeGround, cubeGround)
CR_COMPONENT(BtnSkybox, btnSkybox)
CR_COMPONENT(OtherRoom, otherRoom)

// ---- 4. Narration (audio sources, texts) before the cycle names a centre.
CR_COMPONENT(Explain, explain)
CR_COMPONENT(BtnIntro, btnIntro)
CR_COMPONENT(BtnSound, btnSound)
CR_COMPONENT(ExplainSD, explainSD)
CR_COMPONENT(TogMusic, togMusic)
CR_COMPONENT(TogVoice, togVoice)
CR_COMPONENT(myNoteSource, noteSource)
CR_COMPONENT(myVoiceSource, voiceSource)
CR_COMPONENT(BtnIntroClose, btnIntroClose)
CR_COMPONENT(BtnIntroDescrClose, btnIntroDescrClose)
CR_COMPONENT(BtnInstructions, btnInstructions)
CR_COMPONENT(BtnNext, btnNext)
CR_COMPONENT(ImgHide, imgHide)  // the cover is up from the first frame
CR_COMPONENT(TxtIntro, txtIntro)
CR_COMPONENT(TxtIntroBg, txtIntroBg)
CR_COMPONENT(WhiteBG, whiteBG)
CR_COMPONENT(BtnExplain, btnExplain)

// ---- 5. The chakra cycle picks the first centre and sets the scene to it. The glyphs, the panel
// parts and the direction buttons take their scene objects first (the cycle shows the glyphs,
// fills and hides the panel and hides the buttons); the markers then place themselves once.
CR_COMPONENT(ChakraGlyph, chakraGlyph)
CR_COMPONENT(ChakraGlyphb, chakraGlyphb)
CR_COMPONENT(TextChakraL, textChakraL)
CR_COMPONENT(TextChakraLShadow, textChakraLShadow)
CR_COMPONENT(SpriteCrystal, spriteCrystal)
CR_COMPONENT(TextChakraR, textChakraR)
CR_COMPONENT(TextChakraRShadow, textChakraRShadow)
CR_COMPONENT(SpriteElement, spriteElement)
CR_COMPONENT(BtnUp, btnUp)
CR_COMPONENT(BtnDown, btnDown)
CR_COMPONENT(BtnFront, btnFront)
CR_COMPONENT(BtnBack, btnBack)
CR_COMPONENT(BtnRight, btnRight)
CR_COMPONENT(BtnLeft, btnLeft)
CR_COMPONENT(BtnCenter, btnCenter)
CR_COMPONENT(BtnScatter, btnScatter)
CR_COMPONENT(BtnSelf, btnSelf)
CR_COMPONENT(BtnOther, btnOther)
CR_COMPONENT(Chakra, chakra)  // the first centre: needs every entry above
CR_COMPONENT(Chakrab, chakrab)
CR_COMPONENT(ChakraSpriteL, chakraSpriteL)
CR_COMPONENT(ChakraSpriteLb, chakraSpriteLb)
CR_COMPONENT(ChakraLight, chakraLight)
// The camera asks for 60 frames per second and a vertical-sync count of 3, stands the rig at
// angle 180 and re-places the four markers, so it comes after the markers have their objects.
CR_COMPONENT(CircleCamera, circleCamera)

// ---- 6. Controls bind their presses and hide themselves.
CR_COMPONENT(BtnC0, btnC0)
CR_COMPONENT(BtnC1, btnC1)
CR_COMPONENT(BtnC2, btnC2)
CR_COMPONENT(BtnC3, btnC3)
CR_COMPONENT(BtnC4, btnC4)
CR_COMPONENT(BtnC5, btnC5)
CR_COMPONENT(BtnC6, btnC6)
CR_COMPONENT(BtnC7, btnC7)
CR_COMPONENT(BtnCTour, btnCTour)
CR_COMPONENT(BtnCTourL, btnCTourL)
CR_COMPONENT(DdownPosture, ddownPosture)
CR_COMPONENT(BtnAct, btnAct)
CR_COMPONENT(BtnYoga, btnYoga)
CR_COMPONENT(BtnTaiChi, btnTaiChi)
CR_COMPONENT(BtnQiGong, btnQiGong)
CR_COMPONENT(BtnWalkBk, btnWalkBk)
CR_COMPONENT(BtnWalk, btnWalk)
CR_COMPONENT(BtnStand, btnStand)
CR_COMPONENT(BtnActSit, btnActSit)
CR_COMPONENT(BtnPray, btnPray)
CR_COMPONENT(BtnActRand, btnActRand)
CR_COMPONENT(BtnLie, btnLie)
// The figure choice after the figure drivers: its first choice moves figure A and reads both.
CR_COMPONENT(DdownAvatar, ddownAvatar)
CR_COMPONENT(BtnPerson, btnPerson)
CR_COMPONENT(BtnGender, btnGender)
CR_COMPONENT(Seat, seat)
CR_COMPONENT(Seatb, seatb)
CR_COMPONENT(Box, box)
CR_COMPONENT(SreToggle, sreToggle)
CR_COMPONENT(VectorChange, vectorChange)

// ---- 7. The routines and the shell. Their start-ups only take their own objects, bind presses and
// put things away (the routine button, the timer options panel, pause, restart, the quick modes,
// the exit-or-resume panel). The routine dropdown's start-up sets the routine's exercise to 0.
CR_COMPONENT(BtnRoutine, btnRoutine)
CR_COMPONENT(DdownRoutine, ddownRoutine)
CR_COMPONENT(DdownHours, ddownHours)
CR_COMPONENT(DdownMins, ddownMins)
CR_COMPONENT(BtnStartRoutine, btnStartRoutine)
CR_COMPONENT(BtnRtnCancel, btnRtnCancel)
CR_COMPONENT(BtnStartFlow, btnStartFlow)
CR_COMPONENT(BtnYes, btnYes)
CR_COMPONENT(BtnNo, btnNo)
CR_COMPONENT(StartMovie, startMovie)
CR_COMPONENT(StopMovie, stopMovie)
CR_COMPONENT(myBehindVideoPlane, myBehindVideoPlane)  // no start-up step
CR_COMPONENT(BtnSleepTimer, btnSleepTimer)
CR_COMPONENT(BtnGuidedRoutine, btnGuidedRoutine)
CR_COMPONENT(RoutineCycleCounter, routineCycleCounter)  // no start-up step
CR_COMPONENT(BtnPause, btnPause)
CR_COMPONENT(BtnRestart, btnRestart)
CR_COMPONENT(BtnStart, btnStart)
CR_COMPONENT(BtnStartGuided, btnStartGuided)
CR_COMPONENT(BtnStartHide, btnStartHide)
CR_COMPONENT(BtnQuickstart, btnQuickstart)
CR_COMPONENT(BtnQuickCalm, btnQuickCalm)
CR_COMPONENT(BtnResume, btnResume)
CR_COMPONENT(BtnExit, btnExit)
CR_COMPONENT(BtnMacQuit, btnMacQuit)
// The options menu closes in its start-up, which hides the sky button: the sky has started.
CR_COMPONENT(BtnOptions, btnOptions)
CR_COMPONENT(ScrollRectAutoScroll, optionsMenuScroll, "OptionsMenu")  // the options menu's entries
CR_COMPONENT(exitResumeCode, exitResumeCode)
CR_COMPONENT(contextMenuCode, contextMenuCode)
CR_COMPONENT(ShortcutsCard, shortcutsCard)  // binds the options' Keyboard Shortcuts button
// The journal: the page binds its buttons on the start page and the options card; the keeper takes
// the options' toggle and listens for the quit.
CR_COMPONENT(JournalPage, journalPage)
CR_COMPONENT(PracticeJournal, practiceJournal)
CR_COMPONENT(SafeArea, safeArea)
CR_COMPONENT(PS4TouchPadFix, ps4TouchPadFix)        // no start-up step
CR_COMPONENT(PS4TouchPadBugFix, ps4TouchPadBugFix)  // no start-up step
// After the direction input's start-up: tilt input is turned off here, on every platform.
CR_COMPONENT(Rules, rules)
CR_COMPONENT(BtnFrontBack, btnFrontBack)
CR_COMPONENT(BtnRotR, btnRotR)
CR_COMPONENT(BtnSit, btnSit)
#endif

#ifdef CR_FRAME_STEP
CR_FRAME_STEP(default0Change, update)
CR_FRAME_STEP(default0bChange, update)
// The seats and the box follow the hips just sampled.
CR_FRAME_STEP(seat, update)
CR_FRAME_STEP(seatb, update)
CR_FRAME_STEP(box, update)
// The routine counter looks at the cycle timer just before and just after the cycle's step, so
// that it sees each period end exactly once.
CR_FRAME_STEP(routineCycleCounter, beforeCycle)
CR_FRAME_STEP(chakra, update)
CR_FRAME_STEP(routineCycleCounter, update)
CR_FRAME_STEP(chakrab, update)
CR_FRAME_STEP(chakraSpriteL, update)
CR_FRAME_STEP(chakraSpriteLb, update)
CR_FRAME_STEP(chakraGlyph, update)
CR_FRAME_STEP(chakraGlyphb, update)
CR_FRAME_STEP(chakraLight, update)
CR_FRAME_STEP(cubeGround, update)
CR_FRAME_STEP(btnSkybox, update)
CR_FRAME_STEP(otherRoom, update)
CR_FRAME_STEP(circleCamera, update)
CR_FRAME_STEP(explain, update)
CR_FRAME_STEP(btnIntro, update)
CR_FRAME_STEP(explainSD, update)
CR_FRAME_STEP(btnRoutine, update)
// The journal counts the practice's time and notes what it visits once the cycle, the tours and
// the routines have stepped (it sees the sleep timer's end in the frame it comes).
CR_FRAME_STEP(practiceJournal, update)
// Shell: the shortcuts card, the menu key, the safe area and, on the television box, the
// selection keepers. The card first, so the Escape that closes it goes no further; then the
// options menu: showing it selects the posture dropdown, and the exit-or-resume panel, called up
// by the same key, must end the frame holding the selection.
CR_FRAME_STEP(journalPage, update)    // takes the Escape that closes it
CR_FRAME_STEP(shortcutsCard, update)  // takes the Escape that closes it
CR_FRAME_STEP(contextMenuCode, update)
CR_FRAME_STEP(exitResumeCode, update)
CR_FRAME_STEP(safeArea, update)
CR_FRAME_STEP(optionsMenuScroll, update)
CR_FRAME_STEP(ps4TouchPadFix, update)
// Whether the controls may rest, once the frame has settled the pages and panels.
CR_FRAME_STEP(btnOptions, update)
// Last: the first-frames block sets the cycle up after its step in the third frame, so the
// introduction opens in the fourth.
CR_FRAME_STEP(vectorChange, update)
#endif
