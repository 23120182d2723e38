#pragma once

#include "platform/ui/Control.h"

namespace tolvan {

// An invisible control that turns the wheel messages of a window into events.
class Wheel final : public Control {
public:
    Wheel(Control& parent, std::wstring name);
    ~Wheel() override { DisableWheel(); }

    // The window that EnableWheel hooks. Changing it does not move a hook.
    HWND hWndCapture() const { return m_Capture; }
    void SethWndCapture(HWND window) { m_Capture = window; }
    void EnableWheel();
    void DisableWheel();

    // Takes a wheel message of the hooked window.
    void WndProc(WPARAM wParam, LPARAM lParam);

    // The notches, positive away from the user; the MK_ flags; the pointer's X and Y on the screen.
    // What is left over after the nearest whole notch counts towards the next message in the same direction.
    Event<short, short, float, float> WheelScroll;

private:
    void OnResize() override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override;

    HWND m_Capture = nullptr;
    HWND m_Hooked = nullptr;
    int m_Carried = 0;
    int m_LastTurned = 0;
};

}  // namespace tolvan
