#pragma once

#include <windows.h>

#include "platform/base/Owned.h"

namespace tolvan {

// Gives the keyboard back to a window that lost it to another top-level window: a dialog, a message box, a
// pop-up or another program. When the system activates the window's own top-level window again, that takes
// the focus itself, and a control inside it would hear no key until the user clicks it. The loan ends there,
// or as soon as any other window inside that top-level window gets the focus.
class KeyboardLoan {
public:
    KeyboardLoan() = default;
    ~KeyboardLoan() { End(); }
    KeyboardLoan(const KeyboardLoan&) = delete;
    KeyboardLoan& operator=(const KeyboardLoan&) = delete;

    // `from` has lost the focus to `to`, which may be none.
    void FocusLeft(HWND from, HWND to);
    void End();

private:
    static LRESULT CALLBACK WatchFocus(int code, WPARAM wParam, LPARAM lParam);
    bool TakeBack(HWND focus);

    HWND m_Holder = nullptr;
    HWND m_TopLevel = nullptr;  // Names the loan in a window property, which the hook looks up.
    Owned<HHOOK, UnhookWindowsHookEx> m_Hook;
};

}  // namespace tolvan
