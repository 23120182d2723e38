/*
 * Checks the grid's settings and collections as a host uses them from code: defaults, values read
 * back, notices to the container, vetoes and error reports. At run time many changes are only
 * stored and show with the next paint, whereas in design mode setters paint at once and a sample
 * row is present. The fixture's records of events, reports and changed settings are emptied when
 * taken, so leftovers have to be taken before a new check.
 */
#include "platform/gdi/Font.h"
#include "support/GridFixture.h"

namespace tolvan {
namespace {

class SettingsTest : public GridFixture {
protected:
    // Building the grid may already have told the container of changes; they are dropped so that a
    // test sees only its own.
    SettingsTest() { TakeChanges(); }

    std::vector<DISPID> TakeChanges() { return std::exchange(site->Events().ChangedSettings, {}); }
};

TEST_F(SettingsTest, EverySettingHasItsDefaultKeepsAValueAndTellsTheContainer) {
    // Other differs from Default, so a setting that ignores a new value is caught. Colours with
    // the highest bit set are system colours.
    const struct {
        const wchar_t* Name;
        Variant Default, Other;
    } settings[] = {
        {L"ForeColor", 0, 0x010203},
        {L"ColorStyle", cXPBlue, cXPOlive},
        {L"GridLinesH", true, false},
        {L"GridLinesV", true, false},
        {L"GridLineColor", 0xC0C0C0, 1},
        {L"BackColor", 0xFFFFFF, 2},
        {L"ShowDescription", true, false},
        {L"MonthView", L"", L"Calendar"},
        {L"ScrollAbleDescription", false, true},
        {L"DescriptionBackColor", 0x8000000FUL, 3},
        {L"DescriptionForeColor", 0, 0x80000008UL},
        {L"OrderStyle", cAlphabetical, cCategorical},
        {L"Border", true, false},
        {L"OfficeButtons", false, true},
        {L"Enabled", true, false},
        {L"BorderColor", 0xB99D7F, 4},
        {L"SelectedBackColor", 0xC56A31, 5},
        {L"SelectedForeColor", 0xFFFFFF, 6},
        {L"EditBackColor", 0xFFFFFF, 7},
        {L"EditForeColor", 0, 8},
        {L"ColumnSplit", L"50%", 120},
        {L"ColorPaletteFile", L"", L"C:\\colors.ini"},
        {L"DisabledBackColor", 0xFFFFFF, 9},
        {L"DisabledForeColor", 0x80000011UL, 10},
        {L"ColumnAlignment1", cTextLeft, cTextRight},
        {L"ColumnAlignment2", cTextLeft, cTextCenter},
        {L"ShowValueBeforeEnumeration", true, false},
        {L"UseCustomColors", false, true},
        {L"DescriptionHeight", 3.0F, 2.5F},
    };
    // Type and text both count: ColumnSplit has to give back a string for 50% and a number for
    // 120.
    const auto described = [](const Variant& value) { return std::pair(value.vt, value.ToText()); };
    for (const auto& [name, defaultValue, other] : settings) {
        EXPECT_EQ(described(grid.Get(name)), described(defaultValue)) << name;
        grid.Put(name, other);
        EXPECT_EQ(described(grid.Get(name)), described(other)) << name;
        // There must be exactly one notice, carrying the number of the setting just written.
        EXPECT_EQ(TakeChanges(), std::vector{grid.Find(name)}) << name;
    }
    // The loop has left Enabled false, yet the window itself must stay enabled: the setting does
    // not touch the window's own state.
    EXPECT_TRUE(IsWindowEnabled(window));
}

TEST_F(SettingsTest, TheFontIsACopyAndSetsTheRowHeight) {
    EXPECT_EQ(grid.Child(L"Font").Text(L"Name"), L"Tahoma");
    const Scripted font(Font(L"Tahoma", 18).ToVariant());
    grid.PutRef(L"Font", font.Dispatch());
    EXPECT_EQ(TakeChanges(), std::vector{grid.Find(L"Font")});
    font.Put(L"Size", 8);
    // The host's font object is now at 8, but the grid keeps the 18 it copied.
    EXPECT_EQ(grid.Child(L"Font").Number(L"Size"), 18);
    EXPECT_EQ(grid.Number(L"VisibleProperties"), 0);
}

TEST_F(SettingsTest, AtRunTimeTheListStartsEmptyAndChangesShowOnUpdate) {
    EXPECT_EQ(properties.Number(L"Count") + categories.Number(L"Count"), 0);
    EXPECT_FALSE(Shown(L"tbTabs"));
    // At run time a colour is only stored; the pixel changes with the next Update.
    grid.Put(L"BackColor", 0x0000FF);
    EXPECT_EQ(Pixel(50, 50), kWhite);
    Update();
    EXPECT_EQ(Pixel(50, 50), 0x0000FFU);

    grid.Put(L"BackColor", kWhite);
    AddRows(2);
    Item(L"p0").Put(L"Name", L"renamed");
    EXPECT_TRUE(ShowsRows({L"p0", L"p1"}));
    grid.Put(L"OrderStyle", cAlphabetical);
    // Writing OrderStyle paints the current names but does not sort them again: by name, p1 would
    // come before renamed.
    EXPECT_TRUE(ShowsRows({L"renamed", L"p1"}));
}

TEST_F(SettingsTest, SelectingFromCodeNeitherPaintsNorRaisesEvents) {
    categories.Do(L"Add", L"c");
    AddRows(2);
    // Numbers count from one, so 2 is p1.
    EXPECT_EQ(grid.Child(L"SelectProperty", 2).Text(L"Key"), L"p1");
    EXPECT_EQ(Selection(), L"p1");
    EXPECT_FALSE(Shown(L"txtEdit"));
    // Keys are found whatever their case: C finds c.
    EXPECT_EQ(grid.Child(L"SelectCategory", L"C").Text(L"Key"), L"c");
    EXPECT_EQ(Selection(), L"c");
    EXPECT_EQ(TakeEvents(), Texts{});

    // A failed lookup returns nothing, clears the selection and leaves a report.
    EXPECT_FALSE(grid.Child(L"SelectProperty", L"unknown"));
    EXPECT_EQ(Selection(), L"");
    Select(L"p0");
    EXPECT_FALSE(grid.Child(L"SelectCategory", 2));
    EXPECT_FALSE(Shown(L"txtEdit"));
    // An unknown key is reported as 5, a number past the end as 9.
    EXPECT_EQ(TakeReports(), (Texts{L"5 Properties.Item", L"9 Categories.Item"}));
}

TEST_F(SettingsTest, TheHostHearsOfAdditionsAndMayVetoThem) {
    categories.Do(L"Add", L"c");
    properties.Do(L"Add", L"k");
    CancelAlways(L"BeforeCategoryAdded");
    CancelAlways(L"BeforePropertyAdded");
    // A vetoed Add returns no object, and no event follows the Before event.
    EXPECT_FALSE(categories.Child(L"Add", L"c2"));
    EXPECT_FALSE(properties.Child(L"Add", L"k2"));
    EXPECT_EQ(TakeEvents(),
              (Texts{L"BeforeCategoryAdded c", L"CategoryAdded c", L"BeforePropertyAdded k",
                     L"PropertyAdded k", L"BeforeCategoryAdded c2", L"BeforePropertyAdded k2"}));
    EXPECT_EQ(properties.Number(L"Count") + categories.Number(L"Count"), 2);
}

TEST_F(SettingsTest, DefaultValuesComeBackWithoutEvents) {
    const Scripted number = Add(L"number", 5, cActionNumber);
    const Scripted font = Add(L"font", L"", cActionFont);
    const Variant defaultFont = Font(L"Tahoma", 20).ToVariant();
    number.Put(L"Default", 7);
    font.Put(L"Default", defaultFont);
    grid.Do(L"SetDefaultValues");
    EXPECT_EQ(number.Number(L"Value"), 7);
    // The value is the very font object that was set as the default, not a copy of it.
    EXPECT_EQ(font.Get(L"Value").ToObject(), defaultFont.ToObject());
    EXPECT_EQ(TakeEvents(), Texts{});
}

TEST_F(SettingsTest, ASchemeTooLargeForTheButtonsIsStoredAndReported) {
    // 40,000 exceeds the signed 16-bit limit of 32,767. The value is kept in spite of the report,
    // and rows can still be selected afterwards.
    grid.Put(L"ColorStyle", 40'000);
    EXPECT_EQ(TakeReports(), Texts{L"6 voDizevareVodi.ColorStyle"});
    EXPECT_EQ(grid.Number(L"ColorStyle"), 40'000);
    AddRows(20);
    Select(L"p00");
    EXPECT_EQ(EditText(), L"");
}

class DesignTimeTest : public GridFixture {
protected:
    DesignTimeTest() : GridFixture(Mode::Design) {}
};

TEST_F(DesignTimeTest, ASampleRowIsShownSelectedAndSettersPaintAtOnce) {
    EXPECT_EQ(Selection(), L"kTest");
    EXPECT_TRUE(ShowsRows({L"Name"}));
    EXPECT_EQ(EditText(), L"Value");
    EXPECT_EQ(Item(L"kTest").Text(L"Description"), L"Description");

    grid.Put(L"OrderStyle", cCategorical);
    // No Update is needed for the new name to show here; at run time it would wait for the next
    // paint.
    categories.Child(L"Item", L"cTest").Put(L"Name", L"Group");
    EXPECT_TRUE(ShowsRows({L"Group", L"Name"}));
    grid.Put(L"BackColor", 0x0000FF);
    EXPECT_EQ(Pixel(50, 50), 0x0000FFU);
}

}  // namespace
}  // namespace tolvan
