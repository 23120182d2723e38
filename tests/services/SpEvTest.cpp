#include <gtest/gtest.h>

#include "platform/com/DynamicObject.h"
#include "services/SpEv.h"
#include "support/Reports.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"
#include "support/TestForm.h"
#include "support/UserInput.h"

namespace tolvan {
namespace {

class SpEvTest : public testing::Test {
protected:
    // Members are built in the order of declaration, and path is taken from folder, so folder has
    // to come first.
    TempFolder folder;
    const std::wstring path = folder.Path(L"a.txt");
    const Scripted services{Variant(Make<SpEv>().Get())};
};

TEST_F(SpEvTest, SavesAndReadsTextUnchanged) {
    EXPECT_EQ(services.Text(L"TextRead", path), L"");
    EXPECT_EQ(TakeReports(), Texts{L"53 SpEv.TextRead"});
    EXPECT_FALSE(services.Flag(L"FileExists", path));

    services.Do(L"TextSave", path, L"ä\nb\r\n");
    // The ä is one byte, E4, and not the two of UTF-8, and the lone line feed is not widened to a
    // pair.
    EXPECT_EQ(folder.Read(L"a.txt"), "\xE4\nb\r\n");
    EXPECT_EQ(services.Text(L"TextRead", path), L"ä\nb\r\n");
}

TEST_F(SpEvTest, AFileExistsByItsNameAndAFolderWithOrWithoutItsBackslash) {
    folder.Write(L"a.txt", "");
    for (const std::wstring& name : {path, folder.Path(), folder.Path() + L'\\', std::wstring(L"C:\\")})
        EXPECT_TRUE(services.Flag(L"FileExists", name)) << name;
    // The pattern a.tx? would match the a.txt just written, so a plain search of the folder would
    // wrongly find it.
    for (const std::wstring& name : {folder.Path(L"*.txt"), folder.Path(L"a.tx?"), std::wstring()})
        EXPECT_FALSE(services.Flag(L"FileExists", name)) << name;
}

TEST_F(SpEvTest, RefusesATextThatTheFileCannotHold) {
    const auto list = Make<DynamicObject>();
    list->Define(L"ListCount", [](auto) { return Variant(1); });
    list->Define(L"List", [](auto) { return Variant(L"omega \u03A9"); });
    folder.Write(L"a.txt", "old");
    services.Do(L"TextSave", path, L"omega \u03A9");
    services.Do(L"ListSave", list.Get(), path);
    EXPECT_EQ(TakeReports(), (Texts{L"5 SpEv.TextSave", L"5 SpEv.ListSave"}));
    // The old contents survive only if the text is found unfit before the file is emptied.
    EXPECT_EQ(folder.Read(L"a.txt"), "old");
}

TEST_F(SpEvTest, SavesAndReadsLists) {
    Texts entries;
    const auto list = Make<DynamicObject>();
    list->Define(L"ListCount", [&](auto) { return Variant(static_cast<int>(entries.size())); });
    list->Define(L"List", [&](auto index) { return Variant(entries[Variant(index[0]).ToInt32()]); });
    list->Define(L"AddItem",
                 [&](auto text) { return Variant(entries.emplace_back(Variant(text[0]).ToText())); });

    // A carriage return ends a line with or without a line feed, but a lone line feed does not:
    // the text splits into "a", "" and "b\nc".
    services.Do(L"ListRead", list.Get(), folder.Write(L"a.txt", "a\r\n\rb\nc"));
    EXPECT_EQ(entries, (Texts{L"a", L"", L"b\nc"}));
    services.Do(L"ListSave", list.Get(), path, L"<", L">");
    EXPECT_EQ(folder.Read(L"a.txt"), "<a>\r\n<>\r\n<b\nc>\r\n");

    // More entries than a signed 16-bit counter can number, which ends at 32767. Each takes 3
    // bytes with its line end, 99'000 in all.
    entries.assign(33'000, L"x");
    services.Do(L"ListSave", list.Get(), path);
    // An object without the list's members gives 438 and must leave the file just written as it
    // is, which its size shows below.
    services.Do(L"ListSave", Make<DynamicObject>().Get(), path);
    EXPECT_EQ(TakeReports(), Texts{L"438 SpEv.ListSave"});
    EXPECT_EQ(folder.Read(L"a.txt").size(), 99'000U);
}

TEST_F(SpEvTest, TellsTheHeldMouseButton) {
    const auto form = Make<TestForm>();
    // The pointer is brought over the form first, so that the press lands in the test's own
    // window.
    user::MoveTo(form->hwnd(), 5, 5);
    user::Press(kMiddleButton);
    EXPECT_EQ(services.Number(L"MouseButtonPressed"), mouseMiddle);
    user::Release(kMiddleButton);
    EXPECT_EQ(services.Number(L"MouseButtonPressed"), mouseNone);
}

}  // namespace
}  // namespace tolvan
