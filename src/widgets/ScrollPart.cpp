#include "widgets/ScrollPart.h"

namespace tolvan {

void ScrollPart::TrackHover(const MouseEvent& mouse) {
    m_MouseIn = mouse.X >= 0 && mouse.Y >= 0 && mouse.X <= static_cast<float>(Width()) &&
                mouse.Y <= static_cast<float>(Height());
    if (m_Down) return;

    // The holder of the mouse gets its clicks even after the bar has been hidden or disabled.
    m_MouseIn = m_MouseIn && IsWindowVisible(hwnd()) && Parent()->WindowEnabled();
    const bool holding = GetCapture() == hwnd();
    if (m_MouseIn && !holding) SetCapture(hwnd());
    if (!m_MouseIn && holding) ReleaseCapture();
}

std::optional<LRESULT> ScrollPart::OnMessage(UINT message, WPARAM, LPARAM newHolder) {
    if (message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(newHolder) != hwnd() && m_MouseIn && !m_Down) {
        m_MouseIn = false;
        OnHoverLost();
    }
    return std::nullopt;
}

}  // namespace tolvan
