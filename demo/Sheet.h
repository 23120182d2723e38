#pragma once

#include "platform/com/LateBound.h"

namespace tolvan::demo {

// Fills the grid with the settings of an imagined report printer: every kind of value, in categories.
void FillSheet(const LateBound& grid);

}  // namespace tolvan::demo
