#include <gtest/gtest.h>

#include "dialogs/basFolder.h"
#include "support/Dialogs.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

std::wstring Browse(const std::wstring& start, int button) {
    constexpr int kPromptLabel = 0x3742;
    const DialogAnswer answer([&](HWND dialog) {
        EXPECT_EQ(WindowText(GetDlgItem(dialog, kPromptLabel)), L"Ordner ausw\u00E4hlen:");
        PressDialogButton(dialog, button);
    });
    return BrowseForFolder(L"Ordner ausw\u00E4hlen:", start);
}

TEST(FolderBrowser, OpensAtTheStartFolder) {
    const TempFolder folder;
    // Wine's browser loses its way at a folder whose access time moves as it reads it. Read them first.
    for (std::filesystem::path each = folder.Path(); each.has_relative_path(); each = each.parent_path()) {
        static_cast<void>(std::filesystem::is_empty(each));
    }
    EXPECT_EQ(Browse(folder.Path(), IDOK), folder.Path());
    EXPECT_EQ(Browse(L"C:", IDOK), L"C:\\");
}

TEST(FolderBrowser, CancelGivesNothing) {
    for (const wchar_t* start : {L"C:\\", L"", L"Q:\\absent"}) EXPECT_EQ(Browse(start, IDCANCEL), L"");
}

}  // namespace
}  // namespace tolvan
