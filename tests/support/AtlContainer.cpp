/*
 * Hosts a control through the entry points of the system's atl100.dll, looked up by name at run
 * time. CreateContainer registers the window class once and makes the window, and ControlOf gets
 * the control back out of it.
 */
#include "support/AtlContainer.h"

#include <stdexcept>

namespace tolvan::atl {
namespace {

template <class Function>
Function* Entry(const char* name) {
    // The library is never freed, so the entries stay valid.
    static HMODULE const atl = LoadLibraryW(L"atl100.dll");
    auto* entry = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(atl, name)));
    if (!entry) throw std::runtime_error(name);
    return entry;
}

}  // namespace

HWND CreateContainer(HWND parent, const wchar_t* progId, const RECT& bounds) {
    // It registers the class, and fails when it has been registered.
    static const BOOL initialised = Entry<BOOL WINAPI()>("AtlAxWinInit")();
    if (!initialised) throw std::runtime_error("AtlAxWinInit");
    return CreateWindowW(L"AtlAxWin100", progId, WS_CHILD | WS_VISIBLE, bounds.left, bounds.top,
                         bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr, nullptr,
                         nullptr);
}

ComPtr<IUnknown> ControlOf(HWND container) {
    ComPtr<IUnknown> control;
    // The result code is dropped: a window without a control gives null, which the caller has to
    // test.
    Entry<HRESULT WINAPI(HWND, IUnknown**)>("AtlAxGetControl")(container, control.GetAddressOf());
    return control;
}

}  // namespace tolvan::atl
