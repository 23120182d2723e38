/*
 * Turns the arrows of a system scroll bar into a value from 1 to m_Max. A reflected WM_HSCROLL
 * passes through ValueAskedFor to SetValue, which stores the value, shows it and raises Change. A
 * hidden bar is brought up to date by OnShow.
 */
#include "tabstrip/ScrollArrows.h"

#include <algorithm>

namespace tolvan {

ScrollArrows::ScrollArrows(Control& parent, std::wstring name)
    : Control(parent, {kUserControl, L"ScrollArrows"}, std::move(name),
              {.Visible = false, .Window = WS_CHILD | SBS_HORZ, .SystemClass = L"SCROLLBAR"}) {}

void ScrollArrows::SetMax(short max) {
    m_Max = max;
    // `max` must be at least 1, as the clamp in OnReflected needs its bounds in order.
    m_Value = std::min(m_Value, max);
    ShowPosition();
}

void ScrollArrows::SetValue(short value) {
    if (value < 1 || value > m_Max) throw Failure(kInvalidPropertyValue);
    if (value == m_Value) return;
    m_Value = value;
    // Change comes last, so its handlers find the new value stored and shown.
    ShowPosition();
    Change();
}

void ScrollArrows::ShowPosition() {
    if (!Visible()) return;
    const SCROLLINFO position{sizeof position, SIF_RANGE | SIF_POS, 1, m_Max, 0, m_Value};
    const bool enabled = WindowEnabled();
    SetScrollInfo(hwnd(), SB_CTL, &position, TRUE);
    SetWindowEnabled(enabled);  // Setting its range enables a scroll bar.
}

std::optional<LRESULT> ScrollArrows::OnReflected(UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_HSCROLL) return std::nullopt;
    // At 5 of 5 the right arrow asks for 6, which becomes 5, and SetValue returns without an error
    // or a Change.
    SetValue(static_cast<short>(std::clamp<int>(ValueAskedFor(wParam), 1, m_Max)));
    return 0;
}

int ScrollArrows::ValueAskedFor(WPARAM request) const {
    switch (LOWORD(request)) {
        case SB_LINELEFT:
        case SB_PAGELEFT: return m_Value - 1;
        case SB_LINERIGHT:
        case SB_PAGERIGHT: return m_Value + 1;
        case SB_THUMBPOSITION: return HIWORD(request);
        default: return m_Value;
    }
}

}  // namespace tolvan
