// A control's window: its life, place and image. What it does with messages is in ControlMessages.cpp.
#include "platform/ui/Control.h"

#include <algorithm>
#include <utility>

namespace tolvan {
namespace {

// Registered on first use, and gone when the library unloads.
class WindowClass {
public:
    static constexpr const wchar_t* kName = L"TolvanControl";

    WindowClass() {
        // Without CS_DBLCLKS the window would get no double-click messages. No background brush is
        // set, so nothing is erased before the image is painted.
        WNDCLASSW description{CS_DBLCLKS, DefWindowProcW};
        description.hInstance = ThisModule();
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        description.lpszClassName = kName;
        RegisterClassW(&description);
    }
    // Windows does not remove a library's classes when it unloads, and a later load would find the
    // name taken.
    ~WindowClass() { UnregisterClassW(kName, ThisModule()); }
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
};

// Window coordinates have 16 bits.
int Coordinate(int value) { return std::clamp(value, SHRT_MIN, SHRT_MAX); }
// A size of -5 becomes 0, and 40000 becomes 32767.
int Extent(int value) { return std::clamp(value, 0, SHRT_MAX); }

}  // namespace

// A control without a parent. The life object must not be null; children use their parent's.
Control::Control(Object* life, const Source& source, std::wstring name, const ControlStyle& style)
    : Control(*life, nullptr, source, std::move(name), style) {}

Control::Control(Control& parent, const Source& source, std::wstring name, const ControlStyle& style)
    : Control(parent.m_Life, &parent, source, std::move(name), style) {}

Control::Control(Object& life, Control* parent, const Source& source, std::wstring name,
                 const ControlStyle& style)
    : m_Life(life),
      m_Parent(parent),
      m_Source(source),
      m_Name(std::move(name)),
      m_Style(style),
      m_Visible(style.Visible) {
    // The list does not own its controls, so the destructor has to take this pointer out again.
    if (m_Parent) m_Parent->m_Children.push_back(this);
    CreateOwnWindow();
}

Control::~Control() {
    if (m_Parent) std::erase(m_Parent->m_Children, this);
    if (HWND window = m_Window) {
        // Destroying a window sends it messages, which must no longer reach an object that is half
        // gone. Detach clears m_Window, hence the local copy.
        Detach();
        DestroyWindow(window);
    }
}

// Without a desktop there is no window, and a script can still use everything else.
void Control::CreateOwnWindow() {
    static const WindowClass windowClass;
    // A child window cannot be created without a parent, so one that has no parent control yet is
    // put under the message-only window.
    HWND parent = m_Parent ? m_Parent->m_Window : (m_Style.Window & WS_CHILD) != 0 ? HWND_MESSAGE : nullptr;
    const bool system = m_Style.SystemClass != nullptr;
    const DWORD style = m_Style.Window | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (m_Visible ? WS_VISIBLE : 0);
    m_Window = CreateWindowExW(
        m_Style.ExtendedWindow | WS_EX_NOPARENTNOTIFY, system ? m_Style.SystemClass : WindowClass::kName,
        system ? L"" : m_Name.c_str(), style, 0, 0, 0, 0, parent, nullptr, ThisModule(), nullptr);
    if (!m_Window) return;
    // The pointer is stored before the procedure is replaced, so that no message reaches
    // WindowProcedure on a window without it. The former procedure is kept for Detach to put back.
    SetWindowLongPtrW(m_Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_DefaultProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProcedure)));
}

void Control::Detach() {
    SetWindowLongPtrW(m_Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_DefaultProcedure));
    SetWindowLongPtrW(m_Window, GWLP_USERDATA, 0);
    m_Window = nullptr;
}

// Gives nothing while the life object is being destroyed, since a new reference could not prolong
// its life. Move and SetVisible also take null as a sign to raise no event.
ComPtr<Object> Control::KeepAlive() const { return m_Life.IsDying() ? nullptr : &m_Life; }

Control* Control::ChildWith(HWND window) const {
    const auto child = std::ranges::find(m_Children, window, &Control::m_Window);
    // Children without a window all hold null, so a search for null would otherwise find the first
    // of them.
    return window && child != m_Children.end() ? *child : nullptr;
}

void Control::Move(int left, int top, int width, int height) {
    // Limited before the comparison, so that a width of 40000 asked for twice is no change the
    // second time.
    left = Coordinate(left);
    top = Coordinate(top);
    width = Extent(width);
    height = Extent(height);
    const bool resized = width != Width() || height != Height();
    if (!resized && left == Left() && top == Top()) return;

    const auto alive = KeepAlive();
    // Stored before the window moves, because SetWindowPos sends messages at once, and a
    // FollowWindow during them then finds no new size to report.
    m_Bounds = {left, top, left + width, top + height};
    if (m_Window) SetWindowPos(m_Window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (resized && alive) Resized();
}

// Someone else has moved the window, a host perhaps.
void Control::FollowWindow() {
    // Only a control without a parent takes its place from the window.
    if (m_Parent) return;
    RECT bounds = ScreenRect();
    if ((m_Style.Window & WS_CHILD) != 0) {
        // The place of a child window counts from its parent. With the parent's client area at
        // 100, 80 on the screen, a window at 130, 100 is at 30, 20.
        MapWindowPoints(nullptr, GetAncestor(m_Window, GA_PARENT), reinterpret_cast<POINT*>(&bounds), 2);
    }
    const bool resized = bounds.right - bounds.left != Width() || bounds.bottom - bounds.top != Height();
    m_Bounds = bounds;
    if (resized) Resized();
}

void Control::Resized() {
    Handle(L"Resize", [&] {
        // The image gets its new size before OnResize, which may draw on it. A window of a system
        // class paints itself and needs none.
        if (!m_Style.SystemClass) m_Surface.Resize(Width(), Height());
        OnResize();
    });
}

RECT Control::ScreenRect() const {
    RECT rect{};
    GetWindowRect(m_Window, &rect);
    return rect;
}

void Control::BringToFront() {
    SetWindowPos(m_Window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Control::SetVisible(bool visible) {
    if (visible == m_Visible) return;
    const auto alive = KeepAlive();
    m_Visible = visible;
    // Comes before hiding, so that the keyboard does not stay with a window that cannot be seen.
    if (!visible && m_Parent && Contains(GetFocus())) m_Parent->TakeFocus();
    ShowWindow(m_Window, visible ? SW_SHOW : SW_HIDE);
    if (visible && alive) Handle(L"Show", [&] { OnShow(); });
}

void Control::SetWindowEnabled(bool enabled) { EnableWindow(m_Window, enabled); }

void Control::TakeFocus() {
    if (m_Window && !HasFocus()) SetFocus(m_Window);
}

bool Control::CursorIsOver() const {
    POINT cursor{};
    // Asking for the window under the cursor also rules out a place where another window covers
    // this one.
    if (!m_Window || !GetCursorPos(&cursor) || WindowFromPoint(cursor) != m_Window) return false;
    const RECT rect = ScreenRect();
    // The edge does not count: between 10 and 20 the cursor is over the control from 11 to 19.
    return rect.left < cursor.x && cursor.x < rect.right && rect.top < cursor.y && cursor.y < rect.bottom;
}

void Control::Present() {
    if (m_Window) InvalidateRect(m_Window, nullptr, FALSE);
}

void Control::PresentNow() {
    HDC screen = m_Window ? GetDC(m_Window) : nullptr;
    if (!screen) return Present();
    // The window clips its children, so copying the whole image does not paint over them.
    m_Surface.CopyTo(screen, 0, 0);
    ReleaseDC(m_Window, screen);
}

void Control::Render(Surface& target, int x, int y) const {
    // Children are drawn onto a copy, which keeps them out of the control's own image and cuts
    // them off at its edges.
    Surface whole(m_Surface.Width(), m_Surface.Height());
    whole.Draw(m_Surface, 0, 0);
    // Goes from the lowest child upwards, so that higher ones cover lower ones as on the screen.
    // Without a window the loop has nothing to visit and only the control's own image is drawn.
    HWND lowest = GetWindow(GetWindow(m_Window, GW_CHILD), GW_HWNDLAST);
    for (HWND window = lowest; window; window = GetWindow(window, GW_HWNDPREV)) {
        const Control* child = ChildWith(window);
        if (child && child->Visible()) child->Render(whole, child->Left(), child->Top());
    }
    target.Draw(whole, x, y);
}

}  // namespace tolvan
