/*
 * Plays mouse input into a live grid and checks which events reach the host, which row ends up
 * selected and what is painted. The fixture records events as texts, and taking them empties the
 * record, so a check sees what happened since the last one. Row 0 starts at y 1 and a further row
 * every 14 pixels, which is where the literal coordinates come from.
 */
#include "support/GridFixture.h"

namespace tolvan {
namespace {

using MouseTest = GridFixture;

TEST_F(MouseTest, APressAsksTheHostAndSelects) {
    AddRows(3);
    user::Click(window, 200, 20, kRightButton);
    EXPECT_EQ(TakeEvents(),
              (Texts{L"MouseDown 2 0 200 20", L"PropertySelect p1", L"MouseUp 2 0 200 20", L"Click"}));
    EXPECT_EQ(Selection(), L"p1");
    EXPECT_EQ(PlaceOf(L"txtEdit").Top, 15);

    // A cancelled PropertySelect must leave the old selection, p1, in place.
    CancelAlways(L"PropertySelect");
    user::Click(window, 50, RowMiddle(2));
    EXPECT_EQ(Selection(), L"p1");
}

TEST_F(MouseTest, TheSelectedValueStaysReadableAfterAPressThatSelectsNothing) {
    Add(L"k", L"value");
    for (const auto& [alignment, format] :
         {std::pair<int, UINT>{cTextLeft, DT_LEFT}, {cTextCenter, DT_CENTER}, {cTextRight, DT_RIGHT}}) {
        grid.Put(L"ColumnAlignment2", alignment);
        Select(L"k");
        user::Click(window, 50, 90);
        EXPECT_FALSE(Shown(L"txtEdit"));
        EXPECT_TRUE(ShowsText({151, 1, 149, 13}, L"value", {.Format = format | DT_NOPREFIX}));
    }
}

TEST_F(MouseTest, OnlyAnEnabledRowCanBeHit) {
    user::Click(window, 50, 7);
    EXPECT_EQ(TakeEvents(), (Texts{L"MouseDown 1 0 50 7", L"MouseUp 1 0 50 7", L"Click"}));

    AddRows(3);
    Item(L"p2").Put(L"Enabled", false);
    // Rows fill y 1 to 14, 15 to 28 and 29 to 42, the line below included: 14 still hits p0 and 15
    // already p1. 0 is the border, 29 the disabled p2, and 43 lies past the last row. The misses
    // come first, while nothing is selected.
    for (const auto& [y, key] :
         {std::pair{0, L""}, {29, L""}, {43, L""}, {14, L"p0"}, {15, L"p1"}, {1, L"p0"}}) {
        user::Click(window, 50, y);
        EXPECT_EQ(Selection(), key) << y;
    }
}

TEST_F(MouseTest, WhatTheHostWritesIntoThePositionDecidesTheRow) {
    AddRows(3);
    // The y position is passed by reference; 28 more is two rows down, so a press on p0 selects
    // p2.
    On(L"MouseDown", [](EventArguments arguments) { *arguments[3].pfltVal += 28; });
    user::Click(window, 50, RowMiddle(0));
    EXPECT_EQ(Selection(), L"p2");
}

TEST_F(MouseTest, TheTextBoxReportsTheMouseInGridCoordinates) {
    AddRows(2);
    Select(L"p1");
    std::pair<float, float> moved;
    On(L"MouseMove", [&](EventArguments arguments) {
        moved = {*arguments[2].pfltVal, *arguments[3].pfltVal};
    });
    user::MoveTo(window, 40, 60);
    EXPECT_EQ(moved, std::pair(40.0F, 60.0F));
    user::MoveTo(Part(L"txtEdit"), 0, 0);
    user::KeyDown(VK_SHIFT);
    TakeEvents();
    user::Press();
    user::Release();
    // The box starts at 151, 15 in the grid, so its own 0, 0 is reported as that point. The second
    // number, 1, is the Shift key.
    EXPECT_EQ(TakeEvents(), (Texts{L"MouseDown 1 1 151 15", L"MouseUp 1 1 151 15"}));
    user::KeyUp(VK_SHIFT);
    EXPECT_EQ(moved, std::pair(151.0F, 15.0F));
}

TEST_F(MouseTest, AHeaderIsSelectedLikeAProperty) {
    AddCategories();
    Category(L"C").Put(L"Enabled", false);
    user::Click(window, 200, RowMiddle(1));
    user::Click(window, 200, RowMiddle(3));
    EXPECT_EQ(Pixel(100, RowMiddle(3)), 0xC56A31U);
    EXPECT_FALSE(Shown(L"txtEdit"));
    // C is disabled: neither its caption nor its glyph reacts, so it stays open. At x 7 the
    // property row a2 has no glyph, and the press selects nothing.
    user::Click(window, 50, RowMiddle(4));
    user::Click(window, 7, RowMiddle(4));
    user::Click(window, 7, RowMiddle(2));
    CancelAlways(L"CategorySelect");
    user::Click(window, 50, RowMiddle(0));
    EXPECT_EQ(TakeItemEvents(), (Texts{L"PropertySelect a1", L"CategorySelect B", L"CategorySelect A"}));
    EXPECT_EQ(Selection(), L"B");
    EXPECT_TRUE(Category(L"C").Flag(L"Opened"));
}

TEST_F(MouseTest, TheGlyphOpensAndClosesWithoutEvents) {
    AddCategories();
    Select(L"a1");
    user::Click(window, 15, RowMiddle(0));
    EXPECT_TRUE(ShowsRows({L"A", L"B", L"C", L"D", L"d1"}));
    EXPECT_FALSE(Shown(L"txtEdit"));
    EXPECT_EQ(Selection(), L"a1");

    grid.Do(L"SelectCategory", L"D");
    // Both presses fall on the glyph, yet B ends up open: a double click toggles it only once.
    user::DoubleClick(window, 7, RowMiddle(1));
    EXPECT_TRUE(ShowsRows({L"A", L"B", L"b1", L"C", L"D", L"d1"}));
    EXPECT_EQ(TakeItemEvents(), Texts{});
}

TEST_F(MouseTest, ADoubleClickOnAHeaderAsksBeforeItCloses) {
    AddCategories();
    user::DoubleClick(window, 50, RowMiddle(0));
    // The first state event carries the state before the change, the second the state after it.
    EXPECT_EQ(TakeItemEvents(), (Texts{L"CategorySelect A", L"BeforeCategoryStateChanged A True",
                                       L"CategoryStateChanged A False"}));
    CancelAlways(L"BeforeCategoryStateChanged");
    user::DoubleClick(window, 50, RowMiddle(0));
    EXPECT_EQ(TakeItemEvents(), (Texts{L"CategorySelect A", L"BeforeCategoryStateChanged A False"}));
    EXPECT_TRUE(ShowsRows({L"A", L"B", L"C", L"D", L"d1"}));
}

TEST_F(MouseTest, AnOfficeGlyphIsLitWhileTheCursorIsOverIt) {
    const auto lit = [&](int row) { return Pixel(3, RowMiddle(row)) == RGB(106, 122, 147); };
    grid.Put(L"OfficeButtons", true);
    AddCategories();
    user::MoveTo(window, 7, RowMiddle(0));
    EXPECT_TRUE(lit(0));
    user::MoveTo(window, 7, RowMiddle(3));
    EXPECT_TRUE(lit(3) && !lit(0));
    user::MoveTo(window, 13, RowMiddle(3));
    EXPECT_FALSE(lit(3));

    user::MoveTo(window, 7, RowMiddle(0));
    // Leaving the window may be noticed a little later, so the test waits instead of checking at
    // once.
    user::MoveTo(window, -40, RowMiddle(0));
    EXPECT_TRUE(WaitUntil([&] { return !lit(0); }));
}

}  // namespace
}  // namespace tolvan
