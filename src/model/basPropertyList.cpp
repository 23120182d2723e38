#include "model/basPropertyList.h"

namespace tolvan {

Font CloneFont(const Font& font) {
    Font clone;
    Guarded(kBasPropertyList, L"CloneFont", [&] { clone = font.Clone(); });
    return clone;
}

void FormOnTop(HWND window, bool onTop) {
    SetWindowPos(window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

bool FileExists(const std::wstring& name) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(name.c_str(), &found);
    return search != INVALID_HANDLE_VALUE && Owned<HANDLE, FindClose>(search);
}

}  // namespace tolvan
