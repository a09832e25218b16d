// The eight sky materials "01".."08", registered with the resources as data the renderer draws.
#pragma once

#include "platform/Resources.h"

namespace cr {

void registerSkyMaterials(Resources& resources);

}  // namespace cr
