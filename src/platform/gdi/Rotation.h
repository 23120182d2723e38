#pragma once

#include "platform/gdi/Surface.h"

namespace tolvan {

// Clears the destination to the button-face colour and copies the source onto its centre, turned clockwise by
// `angle` and scaled by the tangent of `zoom`; a skew narrows its axis by its cosine. All are in degrees.
void BildDrehen(const Surface& source, Surface& destination, long angle, short zoom, long skewX, long skewY);

}  // namespace tolvan
