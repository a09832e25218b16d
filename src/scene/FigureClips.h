// The figures' animation clips, by name. The figures' animator graph (FigureGraph.cpp) asks for
// each state's clip here and falls back to a simple clip of its own when the name is unknown, so a
// keyframed clip replaces the stand-in just by carrying the name.
//
// Clips move the bones of FigureRig.h by name, local rotations (and the hips' local position, which
// carries the figure's height), in a figure facing +z with its rest pose standing, arms down.
//
// The graph paces its states in seconds whatever a clip's length, so a clip played once may go on
// holding (breathing in) its last pose for as long as it likes.
//
// Names the graph asks for (loop: plays on until the state is left; once: holds its last key):
//   seated       "sit" (hands on the knees, loop); for each gesture n of the seated sequence (1..8)
//                "sitMudra<n>" (the hands forming it, about 1.6 s, once) and "sitMudraHold<n>" (held, loop)
//   standing     "stand" (loop), "standUp" (from seated to standing, once), "bow" (loop)
//   walking      "walk", "walkBack" (loops of one stride pair, in place: the figure does not travel)
//   praying      "pray" (palms together before the chest, loop)
//   lying        "lieDown" (from standing to lying on the back, once), "lie" (loop)
//   yoga         "yogaReady", "yogaTreeL", "yogaTreeR", "yogaWarriorL", "yogaWarriorR",
//                "yogaHandsKnees", "yogaCat" (each a pose reached and held, once)
//   tai chi      "taiChiReady", "taiChiChiR", "taiChiChiL", "taiChiClose" (each one flowing move)
//   qi gong      "qgReady", "qgBallSetup", "qgPickUpBall", "qgBall", "qgBallRaise", "qgBallNeutral",
//                "qgBallHold", "qgPutBallDown" (the ball game, one move each)
// Also keyframed, for states that want them: "yogaCow", "yogaDownDog", "yogaStandUp" (the rest of
// the yoga line, once), "sitDown" (from standing onto the cushion, once).
#pragma once

#include <string_view>

#include "platform/AnimationClip.h"

namespace cr {

// The keyframed clip of this name; empty when there is none.
ClipRef figureClip(std::string_view name);

}  // namespace cr
