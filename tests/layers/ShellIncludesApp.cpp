// Must not compile: no subsystem sees the App, which sits above them all.
#include "app/App.h"
