// The desktop program: a real window, renderer, UI, sound and input.
#pragma once

#include "components/AppConfig.h"
#include "app/Settings.h"

namespace cr {

int runDesktop(const Settings& s, const AppConfig& config);

}  // namespace cr
