// Must not compile: no subsystem sees the command line and the settings file.
#include "app/Settings.h"
