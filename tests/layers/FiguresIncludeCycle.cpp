// Must not compile: the figures lie below the centres' cycle.
#include "chakra/CentreCycle.h"
