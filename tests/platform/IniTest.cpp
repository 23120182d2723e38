#include "platform/base/Ini.h"

#include <gtest/gtest.h>

#include "support/Reports.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

// The system's profile functions would take such a path for whatever file they last named, and write there.
TEST(Ini, APathTooLongForTheSystemIsAFileThatCannotBeOpened) {
    const TempFolder folder;
    const std::string entries = "[s]\r\nk=1\r\n";
    const std::wstring named = folder.Write(L"a.ini", entries);
    const std::wstring tooLong = folder.Path(std::wstring(MAX_PATH, L'W'));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(IniRead(named, L"s", L"k", L"none", 16), L"1");
        EXPECT_EQ(IniRead(tooLong, L"s", L"k", L"none", 16), L"none");
        IniWrite(named, L"s", L"k", L"1");
        IniWrite(tooLong, L"s", L"k", L"2");
    }
    EXPECT_EQ(folder.Read(L"a.ini"), entries);
    EXPECT_EQ(folder.FileCount(), 1U);
    EXPECT_EQ(TakeReports(), Texts{});
}

}  // namespace
}  // namespace tolvan
