// Must be refused by the include check: a path through ".." passes every include root.
#include "../chakra/CentreCycle.h"
