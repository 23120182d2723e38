#pragma once

#include <windows.h>

namespace tolvan {

class ctlTabStrip;

// Marks a window as a tab strip's with a window property that points to the strip, or takes the mark off.
void TagControl(HWND window, ctlTabStrip& control, bool tagged);

}  // namespace tolvan
