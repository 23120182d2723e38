#pragma once

#include <windows.h>

#include <string>

namespace tolvan::demo {

// Writes what the screen shows of the window as a PNG file.
void SaveScreenshot(HWND window, const std::wstring& path);

}  // namespace tolvan::demo
