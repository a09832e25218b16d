/*
 * Drops a destroyed component from the shared list, keeping build order.
 */
#include "platform/Component.h"

#include <algorithm>

namespace cr {

Component::~Component() { built_.erase(std::remove(built_.begin(), built_.end(), this), built_.end()); }

}  // namespace cr
