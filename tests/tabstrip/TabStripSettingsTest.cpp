/*
 * Checks how the strip stores its settings in a property bag and reads them back, what a failed
 * reading leaves behind, and how tab heights and fonts act on the layout. A MemoryBag stands for
 * the stored form, and faults are read from the reports, each an error number followed by the
 * place that raised it.
 */
#include "tabstrip/StripFixture.h"

namespace tolvan {
namespace {

using TabStripSettingsTest = StripFixture;

TEST_F(TabStripSettingsTest, ANewStripHasItsParentsFontStoresNothingAndTagsItsWindow) {
    auto& fresh = form->Add<ctlTabStrip>(L"fresh");
    MemoryBag bag;
    fresh.WriteProperties(bag);
    // Settings at their defaults are not written, so a strip nobody has changed stores nothing.
    EXPECT_TRUE(bag.Entries().empty());
    EXPECT_STREQ(fresh.Font().Describe().lfFaceName, L"Tahoma");
    // The font looks like the form's but is an object of its own.
    EXPECT_NE(fresh.Font().Dispatch().Get(), form->Offered.Font.Dispatch().Get());
    EXPECT_EQ(GetPropW(fresh.hwnd(), L"ctlTabStrip:Control"), &fresh);
}

TEST_F(TabStripSettingsTest, AllSettingsComeBackInTheirOrderAndTypesButNoTabs) {
    // Each value differs from its default; one that did not would be left out on writing and the
    // count would fall short of 18. The types matter too, such as a short for ColorStyle and an
    // int for Placement, since vt is compared below.
    MemoryBag stored({{L"ColorStyle", short{2}},
                      {L"Enabled", false},
                      {L"Font", Font(L"Arial", 12).ToVariant()},
                      {L"HotTracking", true},
                      {L"MultiRow", false},
                      {L"Placement", 3},
                      {L"TabFixedHeight", 1.5F},
                      {L"TabFixedWidth", 2.5F},
                      {L"TabMinWidth", 3.5F},
                      {L"TabMinHeight", 4.5F},
                      {L"TabWidthStyle", 1},
                      {L"BackColor", 5},
                      {L"Shadow", false},
                      {L"ContainersUsed", true},
                      {L"ContainersName", L"pages"},
                      {L"UseCustomColors", true},
                      {L"CustomBackColor1", 6},
                      {L"CustomBackColor2", 7}});
    AddTabs(2);
    Texts changed;
    strip.PropertyChanged = [&](const wchar_t* name) { changed.emplace_back(name); };
    strip.ReadProperties(stored);
    EXPECT_EQ(tabs.Count(), 0);
    EXPECT_FALSE(strip.WindowEnabled());

    MemoryBag written;
    strip.WriteProperties(written);
    ASSERT_EQ(written.Entries().size(), 18U);
    for (size_t i = 0; const auto& [key, value] : stored.Entries()) {
        // This must come before the line that raises i, so that both lists are read at the same
        // place.
        EXPECT_EQ(changed.at(i), key);
        const auto& [writtenKey, writtenValue] = written.Entries()[i++];
        EXPECT_EQ(writtenKey, key);
        EXPECT_EQ(writtenValue.vt, value.vt) << key;
        EXPECT_EQ(writtenValue.ToText(), value.ToText()) << key;
    }
}

TEST_F(TabStripSettingsTest, ABadStoredValueEndsTheReadingAndThePainting) {
    MemoryBag bag({{L"HotTracking", true}, {L"Placement", L"left"}, {L"Shadow", false}});
    strip.ReadProperties(bag);
    EXPECT_EQ(TakeReports(), Texts{L"13 ctlTabStrip.UserControl_ReadProperties"});
    EXPECT_TRUE(strip.HotTracking());
    // Reading stops at the text in Placement: HotTracking, read before it, has its new value,
    // while Shadow, due after it, is still true.
    EXPECT_TRUE(strip.Shadow());
    tabs.Add();
    EXPECT_EQ(Client(), (Edges{0, 0, 0, 0}));
}

TEST_F(TabStripSettingsTest, AFailedReadingKeepsTheTabsAndAGoodOneKeepsOnlyTheSelection) {
    AddTabs(3);
    tabs.Item(2)->SetSelected(true);
    const TabPtr selected = strip.SelectedTab();
    MemoryBag bad({{L"HotTracking", true}, {L"Placement", L"left"}});
    strip.ReadProperties(bad);
    EXPECT_EQ(TakeReports(), Texts{L"13 ctlTabStrip.UserControl_ReadProperties"});
    EXPECT_EQ(tabs.Count(), 3);
    EXPECT_EQ(Selection(), "2");
    EXPECT_EQ(strip.SelectedTab(), selected);
    EXPECT_EQ(GetPropW(strip.hwnd(), L"ctlTabStrip:Control"), &strip);

    // An empty bag is a good reading. It removes the tabs, yet SelectedTab still returns the tab
    // selected before.
    MemoryBag good;
    strip.ReadProperties(good);
    EXPECT_EQ(tabs.Count(), 0);
    EXPECT_EQ(strip.SelectedTab(), selected);
    EXPECT_EQ(GetPropW(strip.hwnd(), L"ctlTabStrip:Control"), &strip);
}

TEST_F(TabStripSettingsTest, AnAbsurdHeightIsReportedByWhoeverStumblesOverIt) {
    strip.SetTabWidthStyle(kNaturalTabs);
    const TabPtr tab = tabs.Add();
    // 40000 passes GetTabHeight without a report and fails only in the resize, while 1e20 fails in
    // GetTabHeight itself, twice for one SetSize. The width is still worked out, as 200 - 8.
    tab->Height = 40000;
    strip.SetPlacement(kTabsOnTop);
    EXPECT_EQ(TakeReports(), Texts{L"6 ctlTabStrip.UserControl_Resize"});

    tab->Height = 1e20F;
    strip.SetSize(200, 100);
    EXPECT_EQ(TakeReports(), Texts(2, L"6 ctlTabStrip.GetTabHeight"));
    EXPECT_EQ(strip.ClientWidth(), 192);
}

TEST_F(TabStripSettingsTest, ANewFontChangesTabSizesOnlyAtTheNextLayout) {
    strip.SetTabWidthStyle(kNaturalTabs);
    const TabPtr tab = tabs.Add();
    EXPECT_EQ(tab->DrawHeight, 17);
    strip.SetFont(Font(L"Tahoma", 20));
    // SetFont starts no layout, so the height changes only with Refresh.
    EXPECT_EQ(tab->DrawHeight, 17);
    strip.Refresh();
    EXPECT_GT(tab->DrawHeight, 30);
}

}  // namespace
}  // namespace tolvan
