// The shared value types of the program; they live in the engine core so every layer can use them.
#pragma once

#include "platform/Math.h"
