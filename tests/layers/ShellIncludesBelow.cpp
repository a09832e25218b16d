// Must compile: the top subsystem sees every layer below it (this keeps the probes honest).
#include "components/ButtonComponent.h"
#include "environment/CubeGround.h"
#include "narration/Explain.h"
#include "shell/BtnPause.h"
