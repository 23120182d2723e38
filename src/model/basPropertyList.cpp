/*
 * Independent helpers that copy a font, switch a window's topmost state and test whether a name
 * exists.
 */
#include "model/basPropertyList.h"

#include "platform/base/File.h"

namespace tolvan {

Font CloneFont(const Font& font) {
    Font clone;
    // A failed Clone never reaches the assignment, so the caller gets the default-constructed
    // Font.
    Guarded(kBasPropertyList, L"CloneFont", [&] { clone = font.Clone(); });
    return clone;
}

void FormOnTop(HWND window, bool onTop) {
    SetWindowPos(window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

bool FileExists(const std::wstring& name) {
    // The prefix of long paths is no wildcard.
    const std::wstring_view path =
        std::wstring_view(name).starts_with(L"\\\\?\\") ? std::wstring_view(name).substr(4) : name;
    // Only the wildcard test skips the prefix; the lookup needs the whole name.
    return path.find_first_of(L"*?") == path.npos && PathExists(name);
}

}  // namespace tolvan
