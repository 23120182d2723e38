#pragma once

#include "platform/com/LateBound.h"
#include "platform/gdi/Font.h"

namespace tolvan {

// Stands in for the parent form where the container has none: a window, or none, with a font and without
// named controls. It has `hwnd`, `Font`, `ScaleMode` (pixels), `ScaleHeight` and `Height` (in twips).
LateBound MakeWindowForm(HWND window, const Font& font);

}  // namespace tolvan
