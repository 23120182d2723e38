/*
 * Checks the list of tabs: keys and positions, renumbering, the selection as tabs come and go, and
 * pictures looked up in an image list. Faulty calls return null or do nothing, and TakeReports
 * then shows which of them were reported.
 */
#include "platform/com/DynamicObject.h"
#include "tabstrip/StripFixture.h"

namespace tolvan {
namespace {

using TabsTest = StripFixture;

TEST_F(TabsTest, AddAppendsAndSelectsTheFirstTabOnly) {
    EXPECT_EQ(tabs.Add()->Key, L"1");
    EXPECT_EQ(tabs.Add({}, L"  ")->Key, L"2");
    // The first argument does not move the tab, which still goes to the end. A blank key is
    // replaced by the tab's number, and lookup ignores case.
    const TabPtr third = tabs.Add(1, L" kC ", L"Caption");
    EXPECT_EQ(third->Index, 3);
    EXPECT_EQ(tabs.Item(L" KC "), third);
    EXPECT_EQ(tabs.Item(3), third);
    EXPECT_EQ(Selection(), "1");

    third->SetSelected(true);
    tabs.Add();
    EXPECT_EQ(Selection(), "3");
    third->SetSelected(false);
    EXPECT_EQ(strip.SelectedTab(), nullptr);
}

TEST_F(TabsTest, BadKeysAndPositionsAreReportedAndChangeNothing) {
    tabs.Add({}, L"kA");
    tabs.Add();
    EXPECT_EQ(tabs.Add({}, L"KA"), nullptr);
    // The last argument asks for picture 1 while no image list is set, which gives error 91 and
    // adds no tab.
    EXPECT_EQ(tabs.Add({}, L"kB", L"", 1), nullptr);
    EXPECT_EQ(TakeReports(), (Texts{L"457 Tabs.Add", L"91 Tabs.Add"}));

    // All five lookups return null but only three are reported, so a null tab can come back
    // silently.
    for (const Variant& index : {Variant(3), Variant(L"3"), Variant(0), Variant(L"2"), Variant(L"kX")}) {
        EXPECT_EQ(tabs.Item(index), nullptr);
    }
    EXPECT_EQ(TakeReports(), (Texts{L"9 Tabs.Item", L"5 Tabs.Item", L"5 Tabs.Item"}));

    for (const Variant& index : {Variant(3), Variant(L"2"), Variant(L"kX")}) tabs.Remove(index);
    EXPECT_EQ(TakeReports(), (Texts{L"9 Tabs.Remove", L"5 Tabs.Remove", L"5 Tabs.Remove"}));
    EXPECT_EQ(tabs.Count(), 2);
}

TEST_F(TabsTest, RemoveRenumbersAndMovesTheSelectionOnlyOffTheEnd) {
    tabs.Add({}, L"kA");
    AddTabs(3);
    strip.SelectTab(4);
    tabs.Remove(4);
    EXPECT_EQ(Selection(), "3");

    const TabPtr selected = strip.SelectedTab();
    tabs.Remove(L"kA");
    // Tab 3 becomes tab 2 and moves to 2 + 41.
    EXPECT_EQ(selected->Index, 2);
    EXPECT_EQ(selected->Left, 43);

    tabs.Clear();
    EXPECT_EQ(tabs.Count(), 0);
    // Clear empties the list but leaves the selected tab as it was.
    EXPECT_EQ(strip.SelectedTab(), selected);
    tabs.Add();
    SendMessageW(strip.hwnd(), WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(Selection(), "1");
}

TEST_F(TabsTest, ImagesAreGivenOrLookedUpInEitherKindOfListAndWidenTheTab) {
    EXPECT_EQ(tabs.Add({}, {}, {}, Square(16, kBlack).ToVariant())->DrawWidth, 60);

    const auto entry = Make<DynamicObject>();
    entry->DefineValue(L"ExtractIcon", Square(8, kBlack).ToVariant());
    const auto list = Make<DynamicObject>();
    list->Define(L"ListImages", [&](std::span<VARIANT> arguments) -> Variant {
        // Only the text "icon" is known here. The number 7 fails, and its picture then comes from
        // itempicture, 4 pixels wide instead of 8.
        if (Variant(arguments[0]).ToText() != L"icon") throw Failure(kInvalidArgument);
        return entry.Get();
    });
    list->Define(L"itempicture", [](std::span<VARIANT>) { return Square(4, kBlack).ToVariant(); });
    strip.SetImageList(list.Get());
    EXPECT_EQ(tabs.Add({}, {}, {}, L"icon")->ImageDown.Size().cx, 8);
    EXPECT_EQ(tabs.Add({}, {}, {}, 7)->ImageDisabled.Size().cx, 4);
}

TEST_F(TabsTest, TabsAndTheirFacadeOutliveTheStrip) {
    const TabPtr tab = tabs.Add();
    // This destroys the strip. The tab can still be changed without it, while Add needs a strip
    // and reports 91.
    form = nullptr;
    tab->SetSelected(false);
    EXPECT_FALSE(tab->Selected());
    EXPECT_EQ(tabs.Add(), nullptr);
    EXPECT_EQ(TakeReports(), Texts{L"91 Tabs.Add"});
}

}  // namespace
}  // namespace tolvan
