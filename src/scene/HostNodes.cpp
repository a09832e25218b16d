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
}  // namespace

std::string_view hostNodeName(std::string_view className) {
  for (auto& [cls, node] : kHosts)
    if (cls == className) return node;
  return className;
}

}  // namespace cr
