/*
 * Scrolls the list by wheel, arrow and thumb and checks the top row, the bar's visibility and the
 * Scroll event. Seven rows are in view, so with n rows the last possible top row is number n - 7,
 * counted from 0; the expected names at the lower end follow from that.
 */
#include "support/GridFixture.h"

namespace tolvan {
namespace {

class ScrollingTest : public GridFixture {
protected:
    // Sent straight to the grid, so it works whatever has the focus; the distance goes into the
    // high word.
    void Wheel(int distance) const { SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, distance), 0); }
    void StepDown() const { user::Click(Part(L"VS"), 8, 90); }
    testing::AssertionResult TopRowIs(const wchar_t* name) const { return ShowsRows({name}, More::Follow); }
};

TEST_F(ScrollingTest, TheBarComesOneRowEarlierInAlphabeticalOrder) {
    categories.Do(L"Add", L"c");
    for (int count = 1; count <= 8; ++count) {
        // The first property has no category, so both orders have equally many rows: at 7, seven
        // properties or one header and six members.
        Add(std::to_wstring(count), L"", cActionEdit, count > 1 ? L"c" : L"");
        grid.Put(L"OrderStyle", cAlphabetical);
        EXPECT_EQ(Shown(L"VS"), count >= 7) << count;
        grid.Put(L"OrderStyle", cCategorical);
        EXPECT_EQ(Shown(L"VS"), count >= 8) << count;
    }
}

TEST_F(ScrollingTest, TheWheelMovesThreeRowsAsFarAsTheEnds) {
    AddRows(17);
    Select(L"p00");
    user::Click(Part(L"txtEdit"), 5, 5);  // The wheel goes on working when the focused box is scrolled away.
    TakeEvents();
    const auto turn = [&](int distance, const Texts& tops) {
        for (const std::wstring& top : tops) {
            user::TurnWheel(distance);
            EXPECT_TRUE(TopRowIs(top.c_str()));
            EXPECT_EQ(Shown(L"txtEdit"), top == L"p00");
        }
        // One more turn at the end must move nothing and raise no Scroll, so there are as many
        // events as tops.
        user::TurnWheel(distance);
        EXPECT_EQ(TakeEvents(), Texts(tops.size(), L"Scroll"));
    };
    // With 17 rows p10 is the last top row, so the fourth turn moves one row instead of three.
    turn(-120, {L"p03", L"p06", L"p09", L"p10"});
    // A distance of 240 still moves three rows, not six.
    turn(240, {L"p07", L"p04", L"p01", L"p00"});

    Wheel(0);
    EXPECT_TRUE(TopRowIs(L"p00"));
}

TEST_F(ScrollingTest, ArrowsStepQuietlyAndDraggingRaisesScroll) {
    AddRows(17);
    StepDown();
    EXPECT_TRUE(TopRowIs(L"p01"));
    user::Click(Part(L"VS"), 8, 8);
    EXPECT_TRUE(TopRowIs(L"p00"));
    EXPECT_EQ(TakeEvents(), Texts{});

    user::MoveTo(Part(L"VS"), 8, 20);
    user::Press();
    user::MoveTo(Part(L"VS"), 8, 98);
    // The rows follow the thumb before the button is released, and the whole drag raises a single
    // Scroll.
    EXPECT_TRUE(TopRowIs(L"p10"));
    user::Release();
    EXPECT_EQ(TakeEvents(), Texts{L"Scroll"});
}

TEST_F(ScrollingTest, ThePositionStaysInsideTheRows) {
    AddRows(12);
    Wheel(-120);
    Wheel(-120);
    properties.Do(L"Remove", L"p11");
    Update();
    // Two turns led to p05, the end for 12 rows; with 11 rows the end is p04.
    EXPECT_TRUE(TopRowIs(L"p04"));

    while (properties.Number(L"Count") > 2) properties.Do(L"Remove", 3);
    Update();
    TakeEvents();
    Wheel(-120);
    EXPECT_TRUE(ShowsRows({L"p00", L"p01"}));
    EXPECT_EQ(TakeEvents(), Texts{});
}

TEST_F(ScrollingTest, CategorizedOrderMayStartInsideACategory) {
    AddCategories();
    Category(L"B").Put(L"Opened", true);
    Update();
    StepDown();
    EXPECT_TRUE(ShowsRows({L"a1", L"a2", L"B", L"b1", L"C", L"D", L"d1"}));
    user::Click(window, 50, RowMiddle(0));
    EXPECT_EQ(Selection(), L"a1");

    // Closing B leaves seven rows, which fit, so the list goes back to its start.
    user::Click(window, 7, RowMiddle(2));
    EXPECT_FALSE(Shown(L"VS"));
    EXPECT_TRUE(ShowsRows({L"A", L"a1", L"a2", L"B", L"C", L"D", L"d1"}));
}

TEST_F(ScrollingTest, RowsBeyondSixteenBitsCanBeReachedAndSelected) {
    categories.Do(L"Add", L"c");
    // 33,000 is past 32,767, the largest signed 16-bit number. The header adds a row in
    // categorical order, but the last seven rows are the same.
    AddRows(33'000, L"c");
    for (const cOrderStyle order : {cAlphabetical, cCategorical}) {
        grid.Put(L"OrderStyle", order);
        user::MoveTo(Part(L"VS"), 8, order == cAlphabetical ? 20 : 78);
        user::Press();
        user::MoveTo(Part(L"VS"), 8, 120);
        user::Release();
        EXPECT_TRUE(TopRowIs(L"p32993"));
        user::Click(window, 50, RowMiddle(5));
        user::HitKey(VK_DOWN);
        EXPECT_EQ(Selection(), L"p32999");
    }
}

}  // namespace
}  // namespace tolvan
