// Which scene object carries each component: the name the component asks by (the name the program
// has always used for it, which scripts and stored files know), except where the object has a name
// of its own.
#pragma once

#include <string_view>

namespace cr {

std::string_view hostNodeName(std::string_view className);
// Whether the component has no scene object on purpose (a test checks every other one exists).
bool hasNoHostNode(std::string_view className);

}  // namespace cr
