#pragma once

#include <windows.h>

namespace tolvan {

class Wheel;

// Sends a window's wheel messages to `wheel`, and tells whether that worked. A hook keeps its state in window
// properties and holds no reference, so the wheel takes it out before it goes.
bool Subclass(Wheel& wheel, HWND window);
// The window may be gone by now.
void UnSubclass(const Wheel& wheel, HWND window);

}  // namespace tolvan
