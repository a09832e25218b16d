// Small line icons beside the control bar's labels, drawn as shapes so they stay crisp at every
// window size and take the label's ink.
#pragma once

#include <imgui.h>

#include <string_view>

namespace cr {

enum class BarIcon { None, Pause, Play, Restart, Activity, Figures, SitStand, Options, Help, Quit };

// The icon for a label of the button `button`; None for every control outside the bar. The pause
// button shows a play sign while its label offers to resume.
BarIcon barIconFor(std::string_view button, std::string_view label);

// Draws `icon` in the square of side `size` centred on `centre`.
void drawBarIcon(ImDrawList* dl, BarIcon icon, ImVec2 centre, float size, ImU32 colour);

}  // namespace cr
