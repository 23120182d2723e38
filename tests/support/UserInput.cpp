/*
 * Feeds mouse and keyboard input to the program and handles the messages that follow. SendMouse
 * addresses a window directly, whereas the functions in `user` go through the system's input, so
 * the window must be visible at the point and have the focus for keys.
 */
#include "support/UserInput.h"

namespace tolvan {

void DrainMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool WaitUntil(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + 10'000;
    // The condition is tested at least once, and before the deadline, so one that already holds
    // succeeds at once.
    for (DrainMessages(); !condition(); DrainMessages()) {
        if (GetTickCount64() > deadline) return false;
        // Wakes up on input or after 10 ms, because the condition can also come true without a
        // message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void SendMouse(HWND window, UINT message, int x, int y, WPARAM keys) {
    SendMessageW(window, message, keys, MAKELPARAM(x, y));
}

namespace user {
namespace {

// The time that mouse events carry is ours, so that the machine's speed never decides what is a double click.
DWORD g_MouseTime = GetTickCount();

void Mouse(DWORD flags, int data = 0) {
    INPUT input{INPUT_MOUSE};
    input.mi = {.mouseData = static_cast<DWORD>(data), .dwFlags = flags, .time = ++g_MouseTime};
    SendInput(1, &input, sizeof input);
    DrainMessages();
}

DWORD DownFlag(MouseButtons button) {
    return button == kLeftButton    ? MOUSEEVENTF_LEFTDOWN
           : button == kRightButton ? MOUSEEVENTF_RIGHTDOWN
                                    : MOUSEEVENTF_MIDDLEDOWN;
}

void Keyboard(BYTE key, DWORD flags) {
    // The keys from Page Up to Delete share scan codes with the numeric keypad; the flag tells
    // them apart.
    const bool extended = key >= VK_PRIOR && key <= VK_DELETE;
    keybd_event(key, MapVirtualKeyW(key, MAPVK_VK_TO_VSC), flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0), 0);
    DrainMessages();
}

}  // namespace

void MoveTo(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    DrainMessages();
}

void Press(MouseButtons button) {
    // Jumps past the double-click time, so this press never pairs with an earlier one.
    g_MouseTime += 2 * GetDoubleClickTime();
    Mouse(DownFlag(button));
}

// Each "up" flag is the "down" flag shifted by one bit, such as 2 and 4 for the left button.
void Release(MouseButtons button) { Mouse(DownFlag(button) << 1); }

void Click(HWND window, int x, int y, MouseButtons button) {
    MoveTo(window, x, y);
    Press(button);
    Release(button);
}

void DoubleClick(HWND window, int x, int y) {
    Click(window, x, y);
    // Bypasses Press and its jump in time: this press is stamped 2 ms after the first one and so
    // completes the double click.
    Mouse(MOUSEEVENTF_LEFTDOWN);
    Release();
}

void TurnWheel(int distance) { Mouse(MOUSEEVENTF_WHEEL, distance); }

void KeyDown(BYTE key) { Keyboard(key, 0); }
void KeyUp(BYTE key) { Keyboard(key, KEYEVENTF_KEYUP); }

void HitKey(BYTE key) {
    KeyDown(key);
    KeyUp(key);
}

void Type(std::wstring_view text) {
    for (const wchar_t c : text) {
        // Wine looks for the parentheses on a keypad that has no keys for them.
        const SHORT key = c == L'(' ? 0x100 | '9' : c == L')' ? 0x100 | '0' : VkKeyScanW(c);
        // The high byte holds the shift state and the low byte the key: "A" is 0x141, Shift with
        // key 0x41.
        const bool shifted = (key & 0x100) != 0;
        if (shifted) KeyDown(VK_SHIFT);
        HitKey(LOBYTE(key));
        if (shifted) KeyUp(VK_SHIFT);
    }
}

}  // namespace user
}  // namespace tolvan
