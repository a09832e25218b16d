// Must compile: the top subsystem sees every layer below it (this keeps the probes honest).
#include "components/ButtonComponent.h"
#include "environment/RoomCube.h"
#include "narration/Narrator.h"
#include "shell/PauseButton.h"
