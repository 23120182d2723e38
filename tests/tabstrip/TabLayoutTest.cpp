/*
 * Checks the tab layout in plain numbers, without a window: sizes go in, and rectangles and row
 * data come out. Most tests use three tabs of 60 by 20, which start at 2 and lie 1 apart, so that
 * they end at 62, 123 and 184. The helpers turn results into arrays that compare and print as a
 * whole. The last test covers the measuring that yields such sizes.
 */
#include <gtest/gtest.h>

#include "platform/base/Guarded.h"
#include "tabstrip/Rects.h"
#include "tabstrip/TabLayout.h"
#include "tabstrip/TabMeasure.h"

namespace tolvan {
namespace {

using Sizes = std::vector<TabSize>;
constexpr SIZE kTab{60, 20};
const Sizes kThreeTabs(3, kTab);

Rects RectsOf(const TabLayout& layout) {
    Rects rects;
    for (const TabGeometry& tab : layout.Tabs) rects.push_back(EdgesOf(tab.DrawRect));
    return rects;
}

// Borrows Edges for four numbers that are not edges: first tab, last tab, length and tab count,
// with tabs counted from 1.
Edges FieldsOf(const tTabRow& row) {
    return {row.FirstTab, row.LastTab, static_cast<long>(row.Length), row.TabCount};
}

TEST(TabLayout, JustifiesARowUpToTheShadow) {
    const TabLayout layout = LayOutTabs({}, {200, 100}, kThreeTabs);
    // The row may reach 196, which is 12 more than its natural end at 184, so each tab grows by 4
    // to 64.
    EXPECT_EQ(RectsOf(layout), (Rects{{2, 2, 66, 22}, {67, 2, 131, 22}, {132, 2, 196, 22}}));
    // The length stays the natural 184 and does not include the stretching.
    EXPECT_EQ(FieldsOf(layout.Rows.at(0)), (Edges{1, 3, 184, 3}));
}

TEST(TabLayout, StacksRowsFromTheClientAreaOutwardInEveryPlacement) {
    // One line for each placement: above, below, left and right of the client area. The first row
    // lies next to the client area and the second outside it. Two tabs end at 123 of 148, so each
    // gains 12.5 and the edges at 74.5 and 75.5 become the even 74 and 76. On the left, tabs run
    // from the bottom up.
    const Rects expected[] = {
        {{2, 22, 74, 42}, {76, 22, 148, 42}, {2, 2, 148, 22}},
        {{2, 107, 74, 127}, {76, 107, 148, 127}, {2, 127, 148, 147}},
        {{22, 74, 42, 147}, {22, 1, 42, 74}, {2, 1, 22, 147}},
        {{108, 2, 128, 74}, {108, 76, 128, 148}, {128, 2, 148, 148}},
    };
    for (long placement = 0; placement < 4; ++placement) {
        const TabLayout layout =
            LayOutTabs({.Placement = placement, .Shadow = false}, {150, 150}, kThreeTabs);
        EXPECT_EQ(RectsOf(layout), expected[placement]) << placement;
        EXPECT_EQ(FieldsOf(layout.Rows.at(0)), (Edges{1, 2, 123, 2}));
        EXPECT_EQ(FieldsOf(layout.Rows.at(1)), (Edges{3, 3, 62, 1}));
    }
}

TEST(TabLayout, ATabThatEndsExactlyAtTheLimitFitsOnlyAMultipleRow) {
    const TabStripSettings natural{.TabWidthStyle = kNaturalTabs};
    // The tabs end at 184 and the limit is the width less 4: 188 just holds them, 187 does not.
    EXPECT_EQ(LayOutTabs(natural, {188, 100}, kThreeTabs).Rows.size(), 1U);
    EXPECT_EQ(LayOutTabs(natural, {187, 100}, kThreeTabs).Rows.size(), 2U);
    // A single row must end before the limit, so 188 still needs arrows and 189 is the first width
    // without them.
    EXPECT_TRUE(LayOutTabs({.MultiRow = false}, {188, 100}, kThreeTabs).NeedsArrows);
    EXPECT_FALSE(LayOutTabs({.MultiRow = false}, {189, 100}, kThreeTabs).NeedsArrows);
}

TEST(TabLayout, OverwideTabsStandAloneUnshrunkInAtMost256Rows) {
    // No tab fits into 30, so each gets a row of its own and keeps its 60 pixels.
    EXPECT_EQ(RectsOf(LayOutTabs({}, {30, 100}, Sizes(2, kTab))), (Rects{{2, 22, 62, 42}, {2, 2, 62, 22}}));
    EXPECT_EQ(LayOutTabs({}, {30, 100}, Sizes(256, kTab)).Rows.size(), 256U);
    // One row more than 256 raises error 9; value() would throw if no error came.
    EXPECT_EQ(Attempt([] { LayOutTabs({}, {30, 100}, Sizes(257, kTab)); }).value().Number, 9);
}

TEST(TabLayout, HiddenTabsLeaveTheOthersWhereTheyWouldBe) {
    for (const bool multiRow : {true, false}) {
        const TabStripSettings settings{.MultiRow = multiRow};
        const Rects plain = RectsOf(LayOutTabs(settings, {150, 100}, kThreeTabs));
        // An empty size marks a hidden tab. It takes neither room nor a gap, nor a share of the
        // stretching, and its rectangle is kNowhere.
        EXPECT_EQ(RectsOf(LayOutTabs(settings, {150, 100}, Sizes{{}, kTab, {}, kTab, kTab, {}})),
                  (Rects{kNowhere, plain[0], kNowhere, plain[1], plain[2], kNowhere}));
    }
}

TEST(TabLayout, ASingleRowScrolls) {
    TabStripSettings settings{.MultiRow = false, .Shadow = false};
    const TabLayout start = LayOutTabs(settings, {150, 150}, kThreeTabs);
    EXPECT_EQ(RectsOf(start), (Rects{{2, 2, 62, 22}, {63, 2, 123, 22}, {124, 2, 184, 22}}));
    // A single row is not stretched, and its length stays 0.
    EXPECT_EQ(FieldsOf(start.Rows.at(0)), (Edges{1, 3, 0, 3}));
    // One less than the number of tabs that fit: two of them in 150, none in 50 and all three in
    // 250.
    EXPECT_EQ(start.FitSpan, 1);
    EXPECT_EQ(LayOutTabs(settings, {50, 150}, kThreeTabs).FitSpan, -1);
    EXPECT_EQ(LayOutTabs(settings, {250, 150}, kThreeTabs).FitSpan, 2);

    const Rects scrolled[] = {
        {{-63, 2, -3, 22}, {2, 2, 62, 22}, {63, 2, 123, 22}},
        {{-63, 127, -3, 147}, {2, 127, 62, 147}, {63, 127, 123, 147}},
        {{2, 153, 22, 213}, {2, 87, 22, 147}, {2, 26, 22, 86}},
        {{127, -63, 147, -3}, {127, 2, 147, 62}, {127, 63, 147, 123}},
    };
    for (settings.Placement = 0; settings.Placement < 4; ++settings.Placement) {
        // Starts at the second tab, which takes the place at 2, while the first lies wholly
        // outside the strip.
        const TabLayout layout = LayOutTabs(settings, {150, 150}, kThreeTabs, 2);
        EXPECT_EQ(RectsOf(layout), scrolled[settings.Placement]);
        // Tabs 2 and 3 would fit, but the arrows stay because tab 1 is out of sight.
        EXPECT_TRUE(layout.NeedsArrows);
    }
}

TEST(TabLayout, TurningBringsARowInAndMovesThoseInBetweenOut) {
    for (long placement = 0; placement < 4; ++placement) {
        const TabStripSettings settings{.Placement = placement};
        // Two tabs do not fit into 100, so each of the four has its own row and rows[i] is the
        // place of row i + 1.
        TabLayout layout = LayOutTabs(settings, {100, 100}, Sizes(4, kTab));
        const Rects rows = RectsOf(layout);
        TurnRows(layout, settings, 3);
        // Row 3 moves to the innermost place, rows 1 and 2 each move one outward, and row 4 stays.
        EXPECT_EQ(RectsOf(layout), (Rects{rows[1], rows[2], rows[0], rows[3]}));
        // Reads the row from the layout, since the first turn has moved the tab.
        TurnRows(layout, settings, layout.Tabs[0].Row);
        EXPECT_EQ(RectsOf(layout), (Rects{rows[0], rows[2], rows[1], rows[3]}));
        // Rows count from 1.
        EXPECT_EQ(Attempt([&] { TurnRows(layout, settings, 0); }).value().Number, 9);
    }
}

TEST(TabMeasure, AMinimumReplacesTheTextTogetherWithItsMargin) {
    const Surface ruler;
    const SIZE text = ruler.Measure(L"AAA");
    Tab tab;
    // Captures the tab by reference, so the Width and Height set further down count in later
    // calls.
    const auto size = [&](long moreThanText, long style = kJustifiedTabs) {
        const TabStripSettings settings{.TabFixedHeight = 24.5,
                                        .TabFixedWidth = 75.5,
                                        .TabMinWidth = static_cast<float>(text.cx + moreThanText),
                                        .TabMinHeight = static_cast<float>(text.cy + moreThanText),
                                        .TabWidthStyle = style};
        return std::pair(GetTabWidth(tab, TabState::Normal, settings, ruler),
                         GetTabHeight(tab, settings, ruler));
    };
    // The minimum is one pixel short of the text, so the text counts, with a margin of 8 by 4.
    EXPECT_EQ(size(-1), std::pair(text.cx + 8, text.cy + 4));
    // A minimum as large as the text already wins, and without the margin the result is smaller
    // than before.
    EXPECT_EQ(size(0), std::pair(text.cx, text.cy));
    tab.Width = 5;
    tab.Height = 6;
    // The tab's own size beats the minimum, even when it is smaller.
    EXPECT_EQ(size(20), std::pair(5L, 6L));
    // The fixed size beats the tab's own, and halves round to the even number: 75.5 to 76, 24.5 to
    // 24.
    EXPECT_EQ(size(20, kFixedTabs), std::pair(76L, 24L));
}

}  // namespace
}  // namespace tolvan
