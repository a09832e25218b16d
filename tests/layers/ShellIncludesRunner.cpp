// Must not compile: no subsystem sees the headless runner.
#include "app/Headless.h"
