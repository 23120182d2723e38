#pragma once

#include <windows.h>

namespace tolvan {

// Keeps a top-level window above all others that are not, or lets it go back among them.
inline void FormOnTop(HWND window, bool onTop) {
    SetWindowPos(window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

}  // namespace tolvan
