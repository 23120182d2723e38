/*
 * Shows the shell's folder dialog and turns the choice into a path. The start folder travels as
 * the dialog's callback parameter and is selected once the dialog is ready.
 */
#include "dialogs/basFolder.h"

#include <shlobj.h>

#include <array>

#include "platform/base/Guarded.h"
#include "platform/base/Owned.h"

namespace tolvan {
namespace {

constexpr Source kBasFolder{kModule, L"basFolder"};

int CALLBACK BrowseCallback(HWND dialog, UINT message, LPARAM, LPARAM startFolder) {
    // TRUE says that the parameter is a path and not an item identifier list.
    if (message == BFFM_INITIALIZED) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, startFolder);
    return 0;
}

}  // namespace

std::wstring BrowseForFolder(const std::wstring& prompt, const std::wstring& startFolder) {
    std::wstring folder;
    Guarded(kBasFolder, L"BrowseForFolder", [&] {
        // To the shell a bare "D:" is that drive's current folder, or nothing at all.
        const std::wstring start = startFolder.ends_with(L':') ? startFolder + L'\\' : startFolder;
        // The request holds bare pointers into prompt and start, which must both outlive the
        // dialog.
        BROWSEINFOW request{.hwndOwner = GetActiveWindow(),
                            .lpszTitle = prompt.c_str(),
                            .ulFlags = BIF_RETURNONLYFSDIRS,
                            .lpfn = start.empty() ? nullptr : BrowseCallback,
                            .lParam = reinterpret_cast<LPARAM>(start.c_str())};
        // Null after a cancel. The caller has to free the list with the COM allocator.
        const Owned<ITEMIDLIST*, CoTaskMemFree> chosen(SHBrowseForFolderW(&request));
        std::array<wchar_t, MAX_PATH> path{};
        if (chosen && SHGetPathFromIDListW(chosen.get(), path.data())) folder = path.data();
    });
    return folder;
}

}  // namespace tolvan
