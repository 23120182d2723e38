#pragma once

#include "platform/gdi/Surface.h"

namespace tolvan {

enum GradientDirection : long {
    kLeftToRight = 0,
    kBottomToTop = 1,
};

// Fills the rectangle, right and bottom excluded, from the first colour to just short of the second.
// The colours' bytes are taken as they stand. Any other direction paints nothing.
void DrawGradient(Surface& surface, const RECT& rect, Color first, Color second, GradientDirection direction);

}  // namespace tolvan
