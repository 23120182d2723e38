#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

#include "platform/ui/Input.h"

namespace tolvan {

// Handles messages until none is left.
void DrainMessages();
// Handles messages until the condition holds; false when it still does not after some seconds.
bool WaitUntil(const std::function<bool()>& condition);

// Sends one mouse message straight to a window; `keys` holds MK_ flags.
void SendMouse(HWND window, UINT message, int x, int y, WPARAM keys = 0);

// The real mouse and keyboard. Coordinates are the window's own; each call handles the messages it causes.
namespace user {

void MoveTo(HWND window, int x, int y);
void Press(MouseButtons button = kLeftButton);
void Release(MouseButtons button = kLeftButton);
// Never counts as the second half of a double click.
void Click(HWND window, int x, int y, MouseButtons button = kLeftButton);
void DoubleClick(HWND window, int x, int y);
void TurnWheel(int distance);  // 120 is one notch away from the user.
void KeyDown(BYTE key);
void KeyUp(BYTE key);
void HitKey(BYTE key);
void Type(std::wstring_view text);

}  // namespace user
}  // namespace tolvan
