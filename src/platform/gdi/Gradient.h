#pragma once

#include "platform/gdi/Surface.h"

namespace tolvan {

enum GradientDirection : long {
    kLeftToRight = 0,
    kBottomToTop = 1,
};

// The colour `step` steps out of `steps` along the way from one to the other.
constexpr Color Blend(Color from, Color to, int step = 1, int steps = 2) {
    Color result = 0;
    for (const int shift : {0, 8, 16}) {
        result |= ((from >> shift & 0xFF) * (steps - step) + (to >> shift & 0xFF) * step) / steps << shift;
    }
    return result;
}

// Fills the rectangle, right and bottom excluded, from the first colour to just short of the second.
// The colours' bytes are taken as they stand. Any other direction paints nothing.
void DrawGradient(Surface& surface, const RECT& rect, Color first, Color second, GradientDirection direction);

}  // namespace tolvan
