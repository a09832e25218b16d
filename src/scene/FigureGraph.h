// The figures' animator graph, as data: the parameters with their defaults, the states with their
// clips and hook names, and the transitions. Both figures run the same graph, each with its own
// hook objects (made by the figures' drivers at start-up).
//
// Every activity code written into "qCode" leads to a state of its own (kActivityStates). Codes
// the posture choice, the sit button, the start button and the direction input write (6, 8, 9, 10,
// 11, 12, 13, 14, 21, 101) are followed from wherever the figure is; the codes the hooks write
// (0, 2, 3, 7, 999) move their own activity on.
//
//   seated     SitMudNeutral [mudNeutral] -> SitMudra<n> (the gesture of "sCode" n formed)
//              -> SitMudHold<n> [mudHold] (held while "holdTimeLeft" runs) -> SitMudNeutral ...
//              after the eighth gesture ("qCode" 0): SitMudOut [mudOut] -> SitRest
//   qi gong    QgStart [qgStartGame] -> QgBallSetup [qgBallSetup] -> QgPickUpBall [qgPickUpBall]
//              -> QgBall [qgBall] -> QgGamePreMetal [qgGamePreMetal] -> QgNeutral [qgNeutral]
//              -> QgHold [qgHold] -> QgNeuGame [QgNeuGame] -> QgHoldGame [qgHoldGame]
//              -> QgPutBallDown [qgPutBallDown] -> QgSitBackDown [qgSitBackDown]
//              -> QgStandUp [qgStandUp] -> Stand
//   yoga       YogaStart -> YogaSetup [wrSetup] -> YogaNeutral [wrNeu] -> one pose per "sCode"
//              [wrHold] -> YogaNeutral ..., from the last pose back to YogaSetup
//   tai chi    TaiChiStart -> TaiChiReorg [sreReorg] (while "reorg") -> TaiChiNeutral [sreNeutral]
//              -> one move per "sreCode" [SreNext] -> TaiChiNeutral ...
//   lying      LieDown -> Lying [lyingDown]
//   greeting   Bow -> BowSit (the start button's code)
//   others     Stand, Walk, WalkBack, Pray
#pragma once

#include <array>
#include <string_view>

#include "platform/Animator.h"

namespace cr {

struct ActivityState {
  int qCode;
  std::string_view state;
};

inline constexpr std::array<ActivityState, 15> kActivityStates{{
    {0, "SitRest"},        // the gesture sequence has ended
    {2, "QgPickUpBall"},   // picking up the ball
    {3, "QgBall"},         // the ball is picked up (yoga's YogaSetup writes 3 as well)
    {6, "LieDown"},        //
    {7, "Lying"},          //
    {8, "SitMudNeutral"},  // seated: the gesture sequence
    {9, "WalkBack"},       //
    {10, "Stand"},         // once "sit" is false
    {11, "Walk"},          //
    {12, "QgStart"},       //
    {13, "TaiChiStart"},   //
    {14, "YogaStart"},     //
    {21, "Pray"},          //
    {101, "Bow"},          // the start button
    {999, "QgBallSetup"},  // the qi gong game has started
}};

// Adds the parameters, states, hook names and transitions to an empty animator.
void buildFigureGraph(Animator& anim);

// The clip a state of the graph plays: the keyframed clip of that name when there is one, else a
// simple stand-in of a few keys (seated or standing height, the legs, the arms); empty for an
// unknown name.
ClipRef figureGraphClip(std::string_view name);

}  // namespace cr
