// Must not compile: the program sees the App itself, not through the runtime (linked privately).
#include "app/App.h"
