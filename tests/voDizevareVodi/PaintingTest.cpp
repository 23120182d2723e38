/*
 * Compares painted pixels and texts with what settings, rows and categories ask for. A test
 * changes settings or collections, has the grid paint, often through Update, and then reads single
 * pixels or whole cells back. The numbers rest on 14-pixel rows from y 1 and, without a scroll
 * bar, a column line at x 149. Later tests cover sorting, paints before an Update and paints that
 * run into an error.
 */
#include "platform/com/DynamicObject.h"
#include "support/FakeComponent.h"
#include "support/GridFixture.h"
#include "support/ValueWithoutText.h"

namespace tolvan {
namespace {

using PaintingTest = GridFixture;

// Colours are in COLORREF order, 0xBBGGRR, so red is the lowest byte.
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;
constexpr Color kYellow = 0x00FFFF;

TEST_F(PaintingTest, BorderAndSelectionFollowTheSchemeOrTheHostsColors) {
    const struct {
        cColorStyle Style;
        bool Custom;
        Color Border, Selection;
    } looks[] = {
        {cXPBlue, false, 0xB99D7F, 0xC56A31},
        {cXPSilver, false, 0xB99D7F, 0xBFB4B2},
        {cXPOlive, false, 0x7FB9A4, 0x70A093},
        {cXPOlive, true, kRed, kGreen},
    };
    // The host's border and selection colours are set from the start, yet the first three looks
    // must ignore them because UseCustomColors is off. SelectedForeColor is different: the name p1
    // is yellow in every look.
    grid.Put(L"BorderColor", kRed);
    grid.Put(L"SelectedBackColor", kGreen);
    grid.Put(L"SelectedForeColor", kYellow);
    // Eight rows need the scroll bar, which moves the column line to the left of its usual 149.
    AddRows(8);
    for (const auto& [style, custom, border, selection] : looks) {
        grid.Put(L"ColorStyle", style);
        grid.Put(L"UseCustomColors", custom);
        Select(L"p1");
        for (const auto [x, y] : {POINT{0, 50}, {50, 0}, {301, 50}, {50, 100}, {141, 100}})
            EXPECT_EQ(Pixel(x, y), border) << x << ' ' << y;
        EXPECT_EQ(Pixel(1, 15), selection);
        EXPECT_EQ(Pixel(142, 20), kWhite);  // The selection stops at the column line.
        EXPECT_TRUE(ShowsText({2, 15, 139, 13}, L"p1", {kYellow, selection}));
    }

    grid.Put(L"Border", false);
    Update();
    EXPECT_EQ(Pixel(0, 50), kWhite);
    EXPECT_EQ(Pixel(100, 100), kWhite);
}

TEST_F(PaintingTest, GridLinesCloseEachRowAndColumn) {
    AddRows(3);
    for (const auto [x, y] : {POINT{1, 14}, {300, 14}, {80, 28}, {80, 42}, {149, 0}, {149, 35}})
        EXPECT_EQ(Pixel(x, y), kGridLine) << x << ' ' << y;
    // Lines are one pixel wide and end with the rows: a fourth row would have its line at y 56,
    // and at 43 the column line has stopped.
    for (const auto [x, y] : {POINT{80, 13}, {80, 15}, {80, 56}, {148, 7}, {150, 7}, {149, 43}})
        EXPECT_EQ(Pixel(x, y), kWhite) << x << ' ' << y;

    grid.Put(L"GridLineColor", kRed);
    for (const bool horizontal : {true, false}) {
        grid.Put(L"GridLinesH", horizontal);
        grid.Put(L"GridLinesV", !horizontal);
        Update();
        EXPECT_EQ(Pixel(80, 14), horizontal ? kRed : kWhite);
        EXPECT_EQ(Pixel(149, 7), horizontal ? kWhite : kRed);
    }
}

TEST_F(PaintingTest, ThePictureLiesInsideTheBorderAndUnderTheRows) {
    // Bitmap pixels are 0xRRGGBB, the reverse of COLORREF, so this is the same red as kRed.
    const std::vector<DWORD> red(60 * 60, 0xFF0000);
    PICTDESC description{sizeof description, PICTYPE_BITMAP};
    description.bmp.hbitmap = CreateBitmap(60, 60, 1, 32, red.data());
    ComPtr<IDispatch> picture;
    // TRUE hands the bitmap over to the picture object, which deletes it, so the test must not.
    Check(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE,
                                   reinterpret_cast<void**>(picture.GetAddressOf())));
    grid.PutRef(L"Picture", picture.Get());
    EXPECT_EQ(grid.Get(L"Picture").ToObject(), picture);
    Update();
    EXPECT_EQ(Pixel(1, 1), kRed);
    EXPECT_EQ(Pixel(60, 60), kRed);
    EXPECT_EQ(Pixel(61, 61), kWhite);
    AddRows(1);
    EXPECT_TRUE(ShowsRows({L"p0"}, More::Follow));
    // Row p0 ends at y 14; below it the picture still shows.
    EXPECT_EQ(Pixel(30, 30), kRed);
}

TEST_F(PaintingTest, TextsAreAlignedAndOnlyNamesHaveMnemonics) {
    // In a name the first ampersand underlines the b and the double one shows as one. A value
    // shows its ampersand as it is, hence DT_NOPREFIX below.
    Add(L"a&b&&c", L"x&y");
    for (const auto& [alignment, format] :
         {std::pair<int, UINT>{cTextLeft, DT_LEFT}, {cTextCenter, DT_CENTER}, {cTextRight, DT_RIGHT}}) {
        grid.Put(L"ColumnAlignment1", alignment);
        grid.Put(L"ColumnAlignment2", alignment);
        grid.Put(L"GridLinesV", false);
        Update();
        // The value cell is filled over the last column of the name.
        EXPECT_TRUE(ShowsText({2, 1, 148, 13}, L"a&b&&c", {.Format = format, .CoveredColumns = 1}));
        EXPECT_TRUE(ShowsText({151, 1, 149, 13}, L"x&y", {.Format = format | DT_NOPREFIX}));
    }
}

TEST_F(PaintingTest, ADisabledRowOrGridShowsNoSelectionAndNoEditor) {
    grid.Put(L"DisabledBackColor", kYellow);
    grid.Put(L"DisabledForeColor", kRed);
    const Scripted property = Add(L"k", L"value", cActionFile);
    Select(L"k");
    property.Put(L"Enabled", false);
    Update();
    // Though k was selected, its name cell takes the disabled colours, not those of the selection.
    EXPECT_TRUE(ShowsText({2, 1, 140, 13}, L"k", {kRed, kYellow}));
    EXPECT_TRUE(ShowsText({151, 1, 149, 13}, L"value"));
    EXPECT_FALSE(Shown(L"txtEdit") || Shown(L"cmdDialog"));

    grid.Put(L"Enabled", false);
    for (const bool enabled : {false, true}) {
        property.Put(L"Enabled", enabled);
        Update();
        // With the whole grid disabled the row is painted in the plain colours, whether it is
        // enabled itself or not.
        EXPECT_TRUE(ShowsText({2, 1, 140, 13}, L"k"));
        EXPECT_FALSE(Shown(L"txtEdit"));
    }
}

TEST_F(PaintingTest, UpdateSortsByCharacterCode) {
    // Count serves as the key, so the keys run from 0 to 4 and differ whatever the names are.
    for (const wchar_t* name : {L"b", L"B", L"a", L"Zoom", L"A"})
        properties.Do(L"Add", properties.Text(L"Count"), name);
    Update();
    // Capitals have the lower codes: Z is 90 and a is 97, so Zoom comes before a.
    EXPECT_TRUE(ShowsRows({L"A", L"B", L"Zoom", L"a", L"b"}));
}

// An index in order stays as it is, but what was added since, and equal names, are sorted each time.
TEST_F(PaintingTest, UpdateSortsAgainWhatWasAddedAndEqualNames) {
    for (const auto& [key, name] : {std::pair{L"x1", L"x"}, {L"x2", L"x"}, {L"b", L"b"}})
        properties.Do(L"Add", key, name);
    std::wstring firstOfTheEqual;
    for (int update = 0; update < 3; ++update) {
        Update();
        // Row 0 is b, so row 1 is the first of the two named x. The sort is not stable, and the
        // two change places at each Update.
        user::Click(window, 50, RowMiddle(1));
        firstOfTheEqual += Selection() + L" ";
    }
    EXPECT_EQ(firstOfTheEqual, L"x2 x1 x2 ");
    properties.Do(L"Add", L"a", L"a");
    Update();
    EXPECT_TRUE(ShowsRows({L"a", L"b", L"x", L"x"}));
}

TEST_F(PaintingTest, CategorizedOrderShowsTheMembersOfOpenCategories) {
    AddCategories();
    Add(L"homeless");
    Update();
    EXPECT_TRUE(ShowsRows({L"A", L"a1", L"a2", L"B", L"C", L"D", L"d1"}));
    EXPECT_EQ(Pixel(15, 20), kGridLine);
    EXPECT_EQ(Pixel(16, 28), kGridLine);
    EXPECT_EQ(Pixel(14, 28), kWhite);

    // This list counts from zero: 1 takes out a2 and leaves a1. The grid's own property list
    // counts from one.
    Category(L"A").Child(L"Properties").Do(L"Remove", 1);
    Category(L"C").Child(L"Properties").Do(L"Add", L"homeless");
    // d1 is now a member of both C and D and gets a row under each; within C it is sorted before
    // homeless.
    Category(L"C").Child(L"Properties").Do(L"Add", L"d1");
    categories.Child(L"Add", L"", L"E").Child(L"Properties").Do(L"Add", L"homeless");
    Update();
    EXPECT_TRUE(ShowsRows({L"A", L"a1", L"B", L"C", L"d1", L"homeless", L"D", L"d1", L"E", L"homeless"}));
}

TEST_F(PaintingTest, AHeaderCarriesAMinusWhenOpenAndAPlusWhenClosed) {
    AddCategories();
    for (const bool office : {false, true}) {
        grid.Put(L"OfficeButtons", office);
        Update();
        // Glyphs start two pixels below the top of their row: 3 belongs to row 0, the open A, and
        // 45 = 3 + 3 * 14 to row 3, the closed B.
        for (const auto& [top, opened] : {std::pair{3, true}, {45, false}}) {
            const Color frame = office ? RGB(214, 219, 223) : RGB(120, 152, 181);
            EXPECT_EQ(Pixel(3, top + 4), frame);
            EXPECT_EQ(Pixel(7, top + 8), frame);
            EXPECT_EQ(Pixel(5, top + 4), kBlack);
            EXPECT_EQ(Pixel(9, top + 4), kBlack);
            // The horizontal stroke is there in both states; this pixel above it is black only in
            // a plus.
            EXPECT_EQ(Pixel(7, top + 2) == kBlack, !opened);
        }
    }
}

TEST_F(PaintingTest, PaintingBeforeUpdateShowsOnlyWhatIsThere) {
    AddCategories();
    Select(L"a2");
    // Writing ShowDescription paints at once, even when the value stays the same, and so shows the
    // grid without an Update.
    const auto repaint = [&] { grid.Put(L"ShowDescription", true); };
    properties.Do(L"Remove", L"a2");
    EXPECT_EQ(Selection(), L"");
    EXPECT_FALSE(Shown(L"txtEdit"));
    categories.Do(L"Remove", L"B");
    Add(L"c1", 1, cActionBoolean, L"C");
    repaint();
    EXPECT_TRUE(ShowsRows({L"A", L"a1", L"C", L"c1", L"D", L"d1"}));

    grid.Do(L"SelectCategory", L"A");
    categories.Do(L"Clear");
    EXPECT_EQ(Selection(), L"");
    repaint();
    // The properties are still there, but in categorical order they have no rows without a
    // category.
    EXPECT_TRUE(ShowsRows({}));
}

TEST_F(PaintingTest, ABadColumnSplitEndsThePaintUnlessSilent) {
    AddRows(1);
    for (const wchar_t* setting : {L"wide", L"x%"}) {
        grid.Put(L"ColumnSplit", setting);
        Update();
        EXPECT_EQ(TakeReports(), Texts{L"13 voDizevareVodi.Draw"});
        // The failed paint stops before the grid lines; with silent errors it goes on and draws
        // them.
        EXPECT_EQ(Pixel(200, 14), kWhite);
    }
    SetSilentError(true);
    Update();
    EXPECT_EQ(Pixel(200, 14), kGridLine);
}

TEST_F(PaintingTest, ABadValueSpoilsOnlyItsOwnRow) {
    Add(L"a", ValueWithoutText());
    Add(L"b", L"v").Put(L"Format", ValueWithoutText());
    Add(L"c", 0, cActionColor).Extend(cExColor, L"Border=99999|a|b");
    Add(L"d", L"fine");
    Update();
    // An array in the value has no text and paints as nothing; a format has to be a text.
    EXPECT_EQ(TakeReports(), (Texts{L"13 voDizevareVodi.DrawItem", L"6 voDizevareVodi.DrawItem"}));
    EXPECT_TRUE(ShowsRows({L"a", L"b", L"c", L"d"}));
    EXPECT_TRUE(ShowsText({151, 1, 149, 13}, L""));
    EXPECT_TRUE(ShowsText({151, 43, 149, 13}, L"fine"));
}

TEST_F(PaintingTest, APaintDuringAReportCausesNoFurtherReport) {
    int reports = 0;
    const auto handler = Make<DynamicObject>();
    handler->Define(L"RaiseError", [&](std::span<VARIANT>) {
        // The inner Update meets the same bad format again and has to stay quiet. If it reports
        // after all, the limit of 5 ends the recursion and the test fails by its count.
        if (++reports < 5) Update();
        return Variant();
    });
    const FakeComponent installed(L"TolvanErrorHandler.ErrorHandler", handler.Get());
    Add(L"a").Put(L"Format", ValueWithoutText());
    Update();
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace tolvan
