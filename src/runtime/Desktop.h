// The desktop program: a real window, renderer, UI, sound and input.
#pragma once

#include "app/Settings.h"
#include "components/AppConfig.h"

namespace cr {

int runDesktop(const Settings& s, const AppConfig& config);

}  // namespace cr
