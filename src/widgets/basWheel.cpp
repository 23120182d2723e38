#include "widgets/basWheel.h"

#include "widgets/Wheel.h"

namespace tolvan {
namespace {

// On the wheel's own window.
constexpr const wchar_t* kOldWheelProc = L"OldWheelProc";
constexpr const wchar_t* kWheelPtr = L"WheelPtr";
// On the hooked window.
constexpr const wchar_t* kWheelWnd = L"WheelWnd";
// Stays for as long as WheelProc is among the window's procedures, which can be longer than the hook lasts.
constexpr const wchar_t* kNextProc = L"WheelNextProc";

LRESULT CALLBACK WheelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND wheelWindow = message == WM_MOUSEWHEEL ? static_cast<HWND>(GetPropW(window, kWheelWnd)) : nullptr;
    if (auto* wheel = wheelWindow ? static_cast<Wheel*>(GetPropW(wheelWindow, kWheelPtr)) : nullptr) {
        wheel->WndProc(wParam, lParam);
        return 0;
    }
    const auto next = reinterpret_cast<WNDPROC>(GetPropW(window, kNextProc));
    return CallWindowProcW(next ? next : DefWindowProcW, window, message, wParam, lParam);
}

}  // namespace

bool Subclass(Wheel& wheel, HWND window) {
    HANDLE leftInPlace = GetPropW(window, kNextProc);
    HANDLE next =
        leftInPlace ? leftInPlace : reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    if (!next || !SetPropW(window, kNextProc, next)) return false;
    SetPropW(wheel.hwnd(), kOldWheelProc, next);
    SetPropW(wheel.hwnd(), kWheelPtr, &wheel);
    SetPropW(window, kWheelWnd, wheel.hwnd());
    if (!leftInPlace) SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WheelProc));
    return true;
}

void UnSubclass(const Wheel& wheel, HWND window) {
    HANDLE previous = RemovePropW(wheel.hwnd(), kOldWheelProc);
    RemovePropW(wheel.hwnd(), kWheelPtr);
    if (GetPropW(window, kWheelWnd) != wheel.hwnd()) return;
    RemovePropW(window, kWheelWnd);

    // A host that has subclassed the window since must not be cut off: WheelProc then stays, passing all on.
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(WheelProc)) return;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    RemovePropW(window, kNextProc);
}

}  // namespace tolvan
