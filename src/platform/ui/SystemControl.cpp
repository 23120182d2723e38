/*
 * Gives a window of a system class its font and colours and answers the messages that come back
 * from its parent. A reflected WM_COMMAND turns into OnCommand, and a reflected colour request
 * gets the stored colours and brush.
 */
#include "platform/ui/SystemControl.h"

namespace tolvan {

LRESULT SystemControl::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return hwnd() ? SendMessageW(hwnd(), message, wParam, lParam) : 0;
}

// The canvas is never shown, but it owns the font's handle for as long as the window needs it.
void SystemControl::SetFont(const Font& font) {
    // If the canvas does not take the font, the window keeps its old one and OnFontChanged is not
    // called.
    if (!Canvas().SetFont(font)) return;
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(GetCurrentObject(Canvas().Dc(), OBJ_FONT)), TRUE);
    OnFontChanged();
}

void SystemControl::SetColors(Color fore, Color back) {
    m_ForeColor = Translate(fore);
    m_BackColor = Translate(back);
    m_BackBrush.reset(CreateSolidBrush(m_BackColor));
    if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

std::optional<LRESULT> SystemControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_MOUSEWHEEL || UsesWheel()) return std::nullopt;
    // DefWindowProcW passes a wheel message on to the parent window, which the system class's own
    // procedure might not do.
    return DefWindowProcW(hwnd(), message, wParam, lParam);
}

std::optional<LRESULT> SystemControl::OnReflected(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND) {
        OnCommand(HIWORD(wParam));
        return 0;
    }
    // The colour messages are consecutive, 0x0132 to 0x0138, so one range test covers them.
    if (message < WM_CTLCOLORMSGBOX || message > WM_CTLCOLORSTATIC) return std::nullopt;
    SetTextColor(reinterpret_cast<HDC>(wParam), m_ForeColor);
    SetBkColor(reinterpret_cast<HDC>(wParam), m_BackColor);
    return reinterpret_cast<LRESULT>(m_BackBrush.get());
}

}  // namespace tolvan
