#include "scene/HostNodes.h"

#include <array>
#include <utility>

namespace cr {

namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kHosts{{
    {"Explain", "Text"},
    {"BtnC1", "btnC1"},
    {"BtnC2", "btnC2"},
    {"BtnC3", "btnC3"},
    {"BtnC4", "btnC4"},
    {"BtnC5", "btnC5"},
    {"BtnC6", "btnC6"},
    {"BtnC7", "btnC7"},
    {"BtnCTour", "btnCTour"},
    {"BtnCTourL", "btnCTourL"},
    {"BtnIntro", "btnIntroDescr"},
    {"BtnExit", "btnExit"},
    {"BtnResume", "btnResume"},
    {"BtnRtnCancel", "BtnCancel"},
    {"Default0Change", "default_0"},
    {"Default0bChange", "default_0b"},
}};

// Components with no scene object of their own, on purpose: they hold state or logic and reach
// the objects they change by name (the camera rig, the panels, the figures).
constexpr std::array<std::string_view, 10> kNoHost{
    "IsOculus",             // the build configuration
    "Act",                  // the exercise in progress
    "ExplainSD",            // the narration's pause and resume
    "CircleCamera",         // drives the camera rig
    "BtnC0",                // the random centre: pressed through the options menu, not on screen
    "RoutineCycleCounter",  // counts a routine's periods
    "exitResumeCode",       // the exit-or-resume panel's keys
    "contextMenuCode",      // the menu key
    "PS4TouchPadFix",       // the television box's selection keeper
    "PracticeJournal",      // keeps the journal: follows the practice, reaches the toggle by name
};
}  // namespace

std::string_view hostNodeName(std::string_view className) {
  for (auto& [cls, node] : kHosts)
    if (cls == className) return node;
  return className;
}

bool hasNoHostNode(std::string_view className) {
  for (std::string_view cls : kNoHost)
    if (cls == className) return true;
  return false;
}

}  // namespace cr
