#include "platform/ui/Modal.h"

#include <vector>

namespace tolvan {
namespace {

// Disables the thread's visible windows while it lives.
class InputLock {
public:
    InputLock() {
        EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(this));
        for (HWND window : m_Windows) EnableWindow(window, FALSE);
    }
    ~InputLock() {
        for (HWND window : m_Windows) EnableWindow(window, TRUE);
    }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM lock) {
        if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
        return !Attempt([&] { reinterpret_cast<InputLock*>(lock)->m_Windows.push_back(window); });
    }

    std::vector<HWND> m_Windows;
};

void Run(Control& form, const std::function<bool()>& done) {
    const InputLock lock;
    form.SetVisible(true);
    form.TakeFocus();
    MSG message{};
    while (form.hwnd() && !done()) {
        // Not GetMessage: it would go on waiting after a sent message has closed the form.
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (form.hwnd() && !done()) WaitMessage();
            continue;
        }
        if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

void ShowModal(Control& form, const std::function<bool()>& done) {
    const auto alive = form.KeepAlive();
    HWND active = GetActiveWindow();
    HWND focus = GetFocus();
    if (GetCapture()) ReleaseCapture();
    Run(form, done);
    // The host comes forward before the form goes, or the system would activate another program.
    if (IsWindow(active)) SetActiveWindow(active);
    if (IsWindow(focus)) SetFocus(focus);
    form.SetVisible(false);
}

}  // namespace tolvan
