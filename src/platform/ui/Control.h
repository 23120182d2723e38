#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Guarded.h"
#include "platform/base/Object.h"
#include "platform/gdi/Surface.h"
#include "platform/ui/Input.h"

namespace tolvan {

class Timer;

// What a control learns from whatever contains it.
struct Ambient {
    bool UserMode = true;  // False in a designer.
    tolvan::Font Font;
    Color BackColor = SystemColor(COLOR_BTNFACE);
};

struct ControlStyle {
    bool Visible = true;
    bool Focusable = false;     // Takes the focus when pressed.
    bool DoubleClicks = false;  // Without it, the second press of a double click is a press like the first.
    bool KeyPreview = false;    // Hears the keys of all controls inside it before they do.
    DWORD Window = WS_CHILD;
    DWORD ExtendedWindow = 0;
    const wchar_t* SystemClass = nullptr;  // A class such as EDIT, which then paints itself.
};

// A window with a retained image and typed input handlers.
//
// Controls form trees. Children are plain members of their parent, and the whole tree lives as long as one
// Object. Every handler runs with a reference to that object, so no control dies under its own feet; code
// that calls out on behalf of anyone else takes one with KeepAlive. The window may go at any time (a host can
// destroy it), after which the control works on without it.
class Control {
public:
    // A root. One with the style WS_CHILD waits out of sight until SetParent puts it into a host's window.
    Control(Object* life, const Source& source, std::wstring name, const ControlStyle& style);
    Control(Control& parent, const Source& source, std::wstring name, const ControlStyle& style = {});
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Null while the tree is being destroyed.
    [[nodiscard]] ComPtr<Object> KeepAlive() const;

    HWND hwnd() const { return m_Window; }
    const std::wstring& Name() const { return m_Name; }
    Control* Parent() const { return m_Parent; }
    // What the control gets from its parent; a root has the defaults unless it overrides ChildAmbient.
    Ambient ParentAmbient() const { return m_Parent ? m_Parent->ChildAmbient() : Ambient{}; }

    // In the parent's pixels. Negative sizes count as 0.
    int Left() const { return m_Bounds.left; }
    int Top() const { return m_Bounds.top; }
    int Width() const { return m_Bounds.right - m_Bounds.left; }
    int Height() const { return m_Bounds.bottom - m_Bounds.top; }
    void Move(int left, int top, int width, int height);
    void Move(int left, int top) { Move(left, top, Width(), Height()); }
    void SetSize(int width, int height) { Move(Left(), Top(), width, height); }
    RECT ScreenRect() const;
    void BringToFront();

    bool Visible() const { return m_Visible; }
    void SetVisible(bool visible);
    bool WindowEnabled() const { return IsWindowEnabled(m_Window) != 0; }
    void SetWindowEnabled(bool enabled);

    bool HasFocus() const { return m_Window && GetFocus() == m_Window; }
    bool Contains(HWND window) const { return window && (window == m_Window || IsChild(m_Window, window)); }
    void TakeFocus();
    // The pointer is over this very window, not over a child, and strictly inside its edges.
    bool CursorIsOver() const;

    // What the control shows.
    const Surface& Image() const { return m_Surface; }
    // Draws the control and its visible children, whether or not they are on the screen.
    virtual void Render(Surface& target, int x, int y) const;

    Event<const wchar_t*> PropertyChanged;  // A stored setting has changed.
    Event<> FocusEntered;                   // Raised on a root when the focus comes from outside its tree.
    Event<HWND, HWND> FocusLeft;  // From the window of the tree that had it, to one outside or none.

protected:
    // Draw on the canvas, then present it: the screen follows in one copy, at the next paint.
    Surface& Canvas() { return m_Surface; }
    void Present();
    // The same at once, which spares a quick series of pictures the way through the message queue.
    void PresentNow();
    // Characters that, with Alt, reach OnAccessKeyPress from anywhere in the tree.
    void SetAccessKeys(std::wstring keys) { m_AccessKeys = std::move(keys); }

    virtual Ambient ChildAmbient() const { return ParentAmbient(); }

    // A failure in a handler is reported under the handler's name: OnMouseDown as "UserControl_MouseDown",
    // or in a form as "Form_MouseDown".
    virtual void OnResize() {}
    virtual void OnShow() {}
    virtual void OnMouseDown(MouseEvent) {}
    virtual void OnMouseMove(MouseEvent) {}
    virtual void OnMouseUp(MouseEvent) {}
    virtual void OnClick(short /*button*/) {
    }  // After the release of a press that began and ended on the control.
    virtual void OnDblClick() {}
    virtual void OnCaptureLost() {}  // Another window took the mouse: the release of a press will not come.
    virtual void OnKeyDown(KeyEvent&) {}
    virtual void OnKeyPress(short& /*keyAscii*/) {}
    virtual void OnKeyUp(KeyEvent&) {}
    virtual void OnAccessKeyPress(short /*keyAscii*/) {}
    virtual void OnGotFocus() {}
    virtual void OnLostFocus() {}

    // For messages that have no handler above; an answer ends their handling.
    virtual std::optional<LRESULT> OnMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }
    // The notifications that a system class sends to its parent, handed back to their sender.
    virtual std::optional<LRESULT> OnReflected(UINT, WPARAM, LPARAM) { return std::nullopt; }
    LRESULT DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend class Timer;

    Control(Object& life, Control* parent, const Source& source, std::wstring name,
            const ControlStyle& style);
    void CreateOwnWindow();
    void Detach();
    Control& Root() { return m_Parent ? m_Parent->Root() : *this; }
    Control* ChildWith(HWND window) const;
    void Resized();
    template <class Handler>
    void Handle(const wchar_t* event, Handler&& handler);

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void FollowWindow();
    void TickTimer(WPARAM id);
    std::optional<LRESULT> Reflect(UINT message, WPARAM wParam, LPARAM lParam);

    void Mouse(UINT message, WPARAM keys, LPARAM position);
    void ButtonDown(const MouseEvent& mouse);
    void ButtonUp(const MouseEvent& mouse);
    void Key(UINT message, KeyEvent& key, bool isTarget);
    LRESULT Keyboard(UINT message, WPARAM wParam, LPARAM lParam);
    bool PressAccessKey(wchar_t key);
    void FocusChanged(bool gained, HWND other);

    Object& m_Life;
    Control* m_Parent;
    Source m_Source;
    std::wstring m_Name;
    ControlStyle m_Style;
    HWND m_Window = nullptr;
    WNDPROC m_DefaultProcedure = DefWindowProcW;
    Surface m_Surface;
    RECT m_Bounds{};
    bool m_Visible;
    short m_HeldButtons = 0;
    std::wstring m_AccessKeys;
    std::vector<Control*> m_Children;
    std::vector<Timer*> m_Timers;
};

template <class Handler>
void Control::Handle(const wchar_t* event, Handler&& handler) {
    if (const auto failure = Attempt(handler)) {
        const bool form = std::wstring_view(m_Source.Kind) == kForm;
        HandleFailure(m_Source, std::wstring(form ? L"Form_" : L"UserControl_") + event, *failure);
    }
}

}  // namespace tolvan
