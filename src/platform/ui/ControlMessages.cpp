// Turns a control's window messages into calls of its handlers.
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "platform/base/Text.h"
#include "platform/ui/Control.h"
#include "platform/ui/Timer.h"

namespace tolvan {
namespace {

short HeldButtons(WPARAM keys) {
    return static_cast<short>(((keys & MK_LBUTTON) != 0 ? kLeftButton : 0) |
                              ((keys & MK_RBUTTON) != 0 ? kRightButton : 0) |
                              ((keys & MK_MBUTTON) != 0 ? kMiddleButton : 0));
}

short ShiftState(bool shift, bool control) {
    return static_cast<short>((shift ? kShiftKey : 0) | (control ? kControlKey : 0) |
                              (GetKeyState(VK_MENU) < 0 ? kAltKey : 0));
}

MouseEvent MouseEventOf(short button, WPARAM keys, LPARAM position) {
    return {button, ShiftState((keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0),
            static_cast<float>(GET_X_LPARAM(position)), static_cast<float>(GET_Y_LPARAM(position))};
}

}  // namespace

LRESULT CALLBACK Control::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!control) return DefWindowProcW(window, message, wParam, lParam);

    const auto alive = control->KeepAlive();
    if (!alive || message == WM_NCDESTROY) {
        const WNDPROC procedure = control->m_DefaultProcedure;
        if (message == WM_NCDESTROY) control->Detach();
        return CallWindowProcW(procedure, window, message, wParam, lParam);
    }
    LRESULT result = 0;
    Guarded(control->m_Source, L"WindowProcedure",
            [&] { result = control->Dispatch(message, wParam, lParam); });
    return result;
}

LRESULT Control::DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_Window ? CallWindowProcW(m_DefaultProcedure, m_Window, message, wParam, lParam) : 0;
}

LRESULT Control::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto answer = OnMessage(message, wParam, lParam)) return *answer;
    if (const auto answer = Reflect(message, wParam, lParam)) return *answer;
    if (message >= WM_KEYDOWN && message <= WM_SYSCHAR) return Keyboard(message, wParam, lParam);

    const bool system = m_Style.SystemClass != nullptr;
    if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) {
        if (system) DefaultProcedure(message, wParam, lParam);
        Mouse(message, wParam, lParam);
        return 0;
    }
    if (!system && message == WM_ERASEBKGND) return 1;
    if (!system && message == WM_PAINT) {
        Paint();
        return 0;
    }

    const LRESULT result = DefaultProcedure(message, wParam, lParam);
    switch (message) {
        case WM_GETDLGCODE:
            return result | DLGC_WANTARROWS | DLGC_WANTCHARS | (wParam == VK_RETURN ? DLGC_WANTMESSAGE : 0);
        case WM_PRINTCLIENT: m_Surface.CopyTo(reinterpret_cast<HDC>(wParam), 0, 0); break;
        case WM_WINDOWPOSCHANGED: FollowWindow(); break;
        case WM_TIMER: TickTimer(wParam); break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: FocusChanged(message == WM_SETFOCUS, reinterpret_cast<HWND>(wParam)); break;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) == m_Window || std::exchange(m_HeldButtons, 0) == 0) break;
            Handle(L"CaptureLost", [&] { OnCaptureLost(); });
            break;
        default: break;
    }
    return result;
}

void Control::Paint() {
    PAINTSTRUCT paint;
    if (HDC screen = BeginPaint(m_Window, &paint)) m_Surface.CopyTo(screen, 0, 0);
    EndPaint(m_Window, &paint);
}

// A tick may still be waiting in the queue when its timer has gone.
void Control::TickTimer(WPARAM id) {
    const auto timer =
        std::ranges::find(m_Timers, id, [](Timer* each) { return reinterpret_cast<WPARAM>(each); });
    if (timer != m_Timers.end()) (*timer)->Tick();
}

std::optional<LRESULT> Control::Reflect(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool notification = message == WM_COMMAND || message == WM_HSCROLL || message == WM_VSCROLL ||
                              (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
    Control* sender = notification ? ChildWith(reinterpret_cast<HWND>(lParam)) : nullptr;
    return sender ? sender->OnReflected(message, wParam, lParam) : std::nullopt;
}

void Control::Mouse(UINT message, WPARAM keys, LPARAM position) {
    if (message == WM_MOUSEMOVE) {
        return Handle(L"MouseMove", [&] { OnMouseMove(MouseEventOf(HeldButtons(keys), keys, position)); });
    }
    // Left, right and middle have three messages each: down, up and double click.
    const UINT offset = message - WM_LBUTTONDOWN;
    const auto button = static_cast<short>(1 << offset / 3);
    if (offset % 3 == 1) return ButtonUp(MouseEventOf(button, keys, position));
    if (offset % 3 == 2 && m_Style.DoubleClicks) return Handle(L"DblClick", [&] { OnDblClick(); });
    ButtonDown(MouseEventOf(button, keys, position));
}

void Control::ButtonDown(const MouseEvent& mouse) {
    if (m_Style.Focusable) TakeFocus();
    if (!m_Style.SystemClass && m_Window) SetCapture(m_Window);
    m_HeldButtons |= mouse.Button;
    Handle(L"MouseDown", [&] { OnMouseDown(mouse); });
}

void Control::ButtonUp(const MouseEvent& mouse) {
    const bool pressedHere = (m_HeldButtons & mouse.Button) != 0;
    m_HeldButtons &= static_cast<short>(~mouse.Button);
    if (!m_Style.SystemClass && m_HeldButtons == 0 && GetCapture() == m_Window) ReleaseCapture();
    const RECT client{0, 0, Width(), Height()};
    const bool inside = PtInRect(&client, {static_cast<long>(mouse.X), static_cast<long>(mouse.Y)}) != 0;
    Handle(L"MouseUp", [&] { OnMouseUp(mouse); });
    if (pressedHere && inside) Handle(L"Click", [&] { OnClick(mouse.Button); });
}

// The previewing controls around this one hear the key first, from the outside in.
void Control::Key(UINT message, KeyEvent& key, bool isTarget) {
    if (m_Parent) m_Parent->Key(message, key, false);
    if (key.KeyCode == 0 || !(isTarget || m_Style.KeyPreview)) return;
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: return Handle(L"KeyDown", [&] { OnKeyDown(key); });
        case WM_KEYUP:
        case WM_SYSKEYUP: return Handle(L"KeyUp", [&] { OnKeyUp(key); });
        case WM_CHAR: return Handle(L"KeyPress", [&] { OnKeyPress(key.KeyCode); });
        default: return;
    }
}

LRESULT Control::Keyboard(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCHAR && Root().PressAccessKey(static_cast<wchar_t>(wParam))) return 0;
    KeyEvent key{static_cast<short>(wParam),
                 ShiftState(GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0)};
    Key(message, key, true);
    return key.KeyCode == 0 ? 0 : DefaultProcedure(message, static_cast<WORD>(key.KeyCode), lParam);
}

bool Control::PressAccessKey(wchar_t key) {
    if (!Visible() || !WindowEnabled()) return false;
    if (ToLower(m_AccessKeys).find(ToLower({&key, 1})) == std::wstring::npos) {
        return std::ranges::any_of(m_Children, [&](Control* child) { return child->PressAccessKey(key); });
    }
    Handle(L"AccessKeyPress", [&] { OnAccessKeyPress(static_cast<short>(key)); });
    return true;
}

void Control::FocusChanged(bool gained, HWND other) {
    Control& root = Root();
    Handle(gained ? L"GotFocus" : L"LostFocus", [&] {
        gained ? OnGotFocus() : OnLostFocus();
        if (root.Contains(other)) return;
        gained ? root.FocusEntered() : root.FocusLeft(m_Window, other);
    });
}

}  // namespace tolvan
