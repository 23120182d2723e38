// A C++ host with a window: the container of atl.dll, which comes with Windows, shows the grid, and the
// program fills it. It runs until the window is closed; given any argument, it closes the window once it is
// shown.
#include <windows.h>

#include <wrl/client.h>

#include <cstdio>

#include "TolvanPropertyList.h"  // Made by scripts/build, in build/x64/generated and build/x86/generated.

using Microsoft::WRL::ComPtr;

// Not every compiler brings an import library for atl.dll, so the program finds its two functions itself.
template <class Function>
Function* Find(HMODULE library, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// The frame keeps the container, its only child, as large as itself.
LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE)
        MoveWindow(GetWindow(window, GW_CHILD), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

void Fill(_voDizevareVodi& grid) {
    ComPtr<_Properties> properties;
    ComPtr<_Property> copies;
    VARIANT two{}, none{};
    two.vt = VT_I4;
    two.lVal = 2;
    BSTR name = SysAllocString(L"Copies");
    grid.get_Properties(&properties);
    properties->Add(name, name, two, two, cActionNumber, none, nullptr, &copies);
    SysFreeString(name);
    grid.Update();
}

int Run(bool once) {
    const HMODULE atl = LoadLibraryW(L"atl.dll");
    const auto atlAxWinInit = Find<BOOL WINAPI()>(atl, "AtlAxWinInit");
    const auto atlAxGetControl = Find<HRESULT WINAPI(HWND, IUnknown**)>(atl, "AtlAxGetControl");
    if (!atlAxWinInit || !atlAxGetControl || !atlAxWinInit()) return 1;

    WNDCLASSW frameClass{};
    frameClass.lpfnWndProc = FrameProcedure;
    // IDC_ARROW, as a wide name also where UNICODE is not defined.
    frameClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    frameClass.lpszClassName = L"Frame";
    RegisterClassW(&frameClass);
    const HWND frame =
        CreateWindowW(L"Frame", L"Settings", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                      CW_USEDEFAULT, 320, 240, nullptr, nullptr, nullptr, nullptr);

    // The container creates the control that its window text names, and embeds it.
    const HWND container = CreateWindowW(L"AtlAxWin", L"TolvanPropertyList.voDizevareVodi",
                                         WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame, nullptr, nullptr, nullptr);
    ComPtr<IUnknown> control;
    ComPtr<_voDizevareVodi> grid;
    if (FAILED(atlAxGetControl(container, control.GetAddressOf())) || FAILED(control.As(&grid))) return 1;
    Fill(*grid.Get());
    ShowWindow(frame, SW_SHOWNORMAL);

    RECT area{}, shown{};
    GetClientRect(frame, &area);
    GetClientRect(GetWindow(container, GW_CHILD), &shown);
    std::printf("The frame: %ld x %ld, the grid's own window: %ld x %ld\n", area.right, area.bottom,
                shown.right, shown.bottom);
    if (once) DestroyWindow(frame);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

int main(int arguments, char**) {
    OleInitialize(nullptr);
    const int result = Run(arguments > 1);
    OleUninitialize();
    return result;
}
