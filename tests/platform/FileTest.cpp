/*
 * Checks that writing over a file keeps its attributes and replaces its content, and that a new
 * file can be written too.
 */
#include <gtest/gtest.h>

#include "platform/base/File.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

TEST(FileTest, ASavedOverFileKeepsItsAttributes) {
    const TempFolder folder;
    for (const DWORD attributes : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM,
                                   FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE}) {
        const std::wstring path = folder.Write(L"kept", "old");
        SetFileAttributesW(path.c_str(), attributes);
        const DWORD before = GetFileAttributesW(path.c_str());
        WriteWholeFile(path, "new");
        EXPECT_EQ(GetFileAttributesW(path.c_str()), before) << attributes;
        EXPECT_EQ(folder.Read(L"kept"), "new");
        // Windows can refuse to recreate a hidden or system file, so the next round starts from
        // plain attributes.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    WriteWholeFile(folder.Path(L"new"), "first");
    EXPECT_EQ(folder.Read(L"new"), "first");
    // Just "kept" and "new": no helper file stays behind.
    EXPECT_EQ(folder.FileCount(), 2U);
}

}  // namespace
}  // namespace tolvan
