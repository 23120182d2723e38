#pragma once

#include <windows.h>

#include "support/ScreenText.h"
#include "support/UserInput.h"

// The open colour pop-up, as its user sees and works it. Rows and columns count from 1.
namespace tolvan::popup {

inline HWND Window() { return FindWindowW(nullptr, L"frmColor"); }
inline bool IsOpen() { return IsWindowVisible(Window()) != 0; }
inline HWND Strip() { return GetWindow(Window(), GW_CHILD); }
inline HWND FrontPage() { return FindWindowExW(Strip(), nullptr, nullptr, L"tbContainer"); }
// Null unless the "System" page is in front.
inline HWND List() { return GetWindow(FrontPage(), GW_CHILD); }

constexpr int CellMiddle(int position) { return 18 * position - 8; }
inline COLORREF CellColor(int column, int row) {
    return ScreenPixel(FrontPage(), CellMiddle(column), CellMiddle(row));
}
inline void ClickCell(int column, int row, MouseButtons button = kLeftButton) {
    user::Click(FrontPage(), CellMiddle(column), CellMiddle(row), button);
}

inline void ClickTab(int position) { user::Click(Strip(), position == 1 ? 20 : 75, 10); }
inline void ClickListRow(int row) { user::Click(List(), 40, 15 * row - 6); }

}  // namespace tolvan::popup
