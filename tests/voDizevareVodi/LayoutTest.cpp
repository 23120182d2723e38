#include "support/GridFixture.h"

namespace tolvan {
namespace {

using LayoutTest = GridFixture;

TEST_F(LayoutTest, ThePaneTakesWholeLinesAndTheBarTheRest) {
    AddRows(20);
    EXPECT_EQ(PlaceOf(L"picDescription"), (Place{1, 101, 300, 39}));
    EXPECT_EQ(PlaceOf(L"VSDescription"), (Place{284, 101, 17, 39}));
    EXPECT_EQ(PlaceOf(L"VS"), (Place{284, 1, 17, 99}));

    // Halves go to the even number, so 2.5 gives 2 lines and 3.5 gives 4. With 4 lines the pane
    // starts at 140 - 52 = 88.
    for (const auto& [height, lines] : {std::pair{2.5F, 2}, {3.5F, 4}, {0.4F, 0}}) {
        grid.Put(L"DescriptionHeight", height);
        EXPECT_EQ(PlaceOf(L"picDescription"), (Place{1, 140 - 13 * lines, 300, 13 * lines})) << height;
    }

    grid.Put(L"DescriptionHeight", 3);
    grid.Put(L"Border", false);
    EXPECT_EQ(PlaceOf(L"VS"), (Place{284, 1, 17, 99})) << "Border alone makes no new layout";
    // Hiding the pane does make a new layout, and only then does the border set before take
    // effect.
    grid.Put(L"ShowDescription", false);
    EXPECT_EQ(PlaceOf(L"VS"), (Place{285, 0, 17, 138}));
}

TEST_F(LayoutTest, VisiblePropertiesIsThePositionOfTheLastWholeRow) {
    // A row counts only if it fits whole: (100 - 2) / 14 = 7 rows, so the last position is 6,
    // while one pixel less leaves 6 rows and position 5. -1 means that not even one row fits.
    for (const auto& [listBottom, last] : {std::pair{100, 6}, {99, 5}, {16, 0}, {15, -1}}) {
        Resize(302, listBottom + 40);
        EXPECT_EQ(grid.Number(L"VisibleProperties"), last) << listBottom;
    }
}

TEST_F(LayoutTest, TheColumnBoundaryIsAShareOfTheWidthOrANumberOfPixels) {
    const struct {
        Variant Setting;
        int Width;
        cOrderStyle Order;
        int Boundary;
    } cases[] = {
        {L"50%", 302, cAlphabetical, 150}, {L"50%", 252, cAlphabetical, 126},
        {L"50%", 304, cAlphabetical, 151}, {120, 302, cAlphabetical, 120},
        {L"120", 302, cAlphabetical, 120}, {L"50%", 302, cCategorical, 158},
        {151, 302, cCategorical, 158},
    };
    categories.Do(L"Add", L"c");
    Add(L"k", L"", cActionEdit, L"c");
    Select(L"k");
    // A share and a pixel count both give way in categorical order, where the two settings end at
    // the same boundary, 158.
    for (const auto& [setting, width, order, boundary] : cases) {
        Resize(width, 140);
        grid.Put(L"ColumnSplit", setting);
        grid.Put(L"OrderStyle", order);
        // The line is drawn one pixel before the boundary, and the text box starts one pixel after
        // it.
        EXPECT_EQ(Pixel(boundary - 1, 7), kGridLine) << boundary;
        EXPECT_EQ(PlaceOf(L"txtEdit").Left, boundary + 1);
    }

    AddRows(20);
    grid.Put(L"ColumnSplit", L"50%");
    grid.Put(L"OrderStyle", cAlphabetical);
    EXPECT_EQ(PlaceOf(L"txtEdit"), (Place{143, 1, 140, 13})) << "the scroll bar takes its room first";
}

TEST_F(LayoutTest, EachKindGetsItsButtonAndLock) {
    // A null button means that none is shown. The word "locked" counts in either case and also
    // behind another setting, but numbers and pictures ignore it, while fonts and custom dialogs
    // are locked without it.
    const struct {
        cPropertyAction Action;
        const wchar_t* Validity;
        const wchar_t* Button;
        bool Locked;
    } kinds[] = {
        {cActionEdit, L"", nullptr, false},
        {cActionNumber, L"locked", nullptr, false},
        {cActionBoolean, L"", L"cmdCombo", false},
        {cActionEnum, L"", L"cmdCombo", false},
        {cActionFile, L"must exist", L"cmdDialog", false},
        {cActionFile, L"must exist|Locked", L"cmdDialog", true},
        {cActionFolder, L"locked", L"cmdDialog", true},
        {cActionFont, L"", L"cmdDialog", true},
        {cActionPicture, L"locked", L"cmdDialog", false},
        {cActionDate, L"", L"cmdCombo", false},
        {cActionColor, L"", L"cmdCombo", false},
        {cActionCustomDialog, L"", L"cmdDialog", true},
    };
    Add(L"a");
    const Scripted property = Add(L"b");
    for (const auto& [action, validity, button, locked] : kinds) {
        SCOPED_TRACE(action);
        property.Put(L"Action", action);
        property.Extend(cExValidity, validity);
        Select(L"b");
        // For a color the text box starts 20 pixels further right.
        const int left = action == cActionColor ? 171 : 151;
        const int buttonWidth = button ? PlaceOf(button).Width : 0;
        EXPECT_EQ(PlaceOf(L"txtEdit"), (Place{left, 15, 300 - buttonWidth - left, 13}));
        EXPECT_EQ((GetWindowLongW(Part(L"txtEdit"), GWL_STYLE) & ES_READONLY) != 0, locked);
        // Adding the two flags also rules out that both buttons are shown at once.
        EXPECT_EQ(Shown(L"cmdCombo") + Shown(L"cmdDialog"), button ? 1 : 0);
        if (!button) continue;
        EXPECT_TRUE(Shown(button));
        EXPECT_EQ(PlaceOf(button), (Place{300 - buttonWidth, 15, buttonWidth, 13}));
    }
}

TEST_F(LayoutTest, TheEditorsOfARowThatIsCutOffStayInsideTheList) {
    Resize(302, 146);
    // A color of its own for the pane makes any editor that reaches into it visible at y 108.
    grid.Put(L"DescriptionBackColor", 0x00FFFF);
    AddRows(10);
    Item(L"p7").Put(L"Action", cActionFile);
    // p7 starts at y 1 + 7 * 14 = 99 and the list ends at 106, so only its upper half is shown.
    Select(L"p7");
    Retype(L"text");
    for (const int x : {200, 275}) {
        EXPECT_EQ(Pixel(x, 106), 0xB99D7FU);
        EXPECT_EQ(Pixel(x, 108), 0x00FFFFU);
    }
}

TEST_F(LayoutTest, NoRowIsShownOnTheListsBottomLineAlone) {
    Resize(302, 139);
    grid.Put(L"Border", false);
    AddRows(10);
    Select(L"p0");
    // At this height an eighth row would have y 99 alone, so the click there must not select p7.
    user::Click(window, 50, 99);
    EXPECT_EQ(Selection(), L"p0");
    Select(L"p7");
    EXPECT_FALSE(Shown(L"txtEdit"));
    EXPECT_EQ(Pixel(50, 99), kWhite);
}

TEST_F(LayoutTest, AGridTooSmallForItsPartsSurvivesAndRecovers) {
    AddRows(20);
    Item(L"p00").Put(L"Action", cActionBoolean);
    Select(L"p00");
    Resize(40, 140);
    // At 40 pixels wide, drawing fails with error 380, which is reported and does not end the
    // test.
    EXPECT_EQ(TakeReports(), Texts{L"380 voDizevareVodi.DrawItem"});
    for (const auto& [width, height] : {std::pair{302, 30}, {302, 1}, {1, 1}, {0, 0}}) {
        Resize(width, height);
        Update();
    }
    // Whatever the tiny sizes reported is dropped; what counts is that the grid works again
    // afterwards.
    TakeReports();

    Resize(302, 140);
    Update();
    EXPECT_TRUE(ShowsRows({L"p00", L"p01"}, More::Follow));
    EXPECT_TRUE(Shown(L"cmdCombo"));
}

}  // namespace
}  // namespace tolvan
