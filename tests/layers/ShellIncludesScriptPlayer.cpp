// Must not compile: no subsystem sees the script player.
#include "app/Script.h"
