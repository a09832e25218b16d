// Must not compile: the room lies below the shell.
#include "shell/PauseButton.h"
