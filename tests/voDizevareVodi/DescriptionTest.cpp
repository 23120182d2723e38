#include "support/GridFixture.h"

namespace tolvan {
namespace {

class DescriptionTest : public GridFixture {
protected:
    DescriptionTest() {
        grid.Put(L"DescriptionForeColor", kFore);
        grid.Put(L"DescriptionBackColor", kBack);
        Add(L"a&b").Put(L"Description", L"c&d\r\ntwo");
        Add(L"long").Put(L"Description", L"one " + std::wstring(27, L'W') + L" three\r\nfour");
    }

    testing::AssertionResult LineIs(int line, const std::wstring& text, bool bold = false) const {
        // DT_NOPREFIX draws the ampersand of the bold name as it stands; with 0, DrawText takes it
        // as a mark that underlines the next character.
        const UINT format = bold ? DT_NOPREFIX : 0;
        return ShowsText({1, 101 + 13 * line, 283, 13}, text, {kFore, kBack, format, bold});
    }

    static constexpr Color kFore = 0x800000;
    static constexpr Color kBack = 0xC0FFFF;
};

TEST_F(DescriptionTest, TheSelectedPropertyIsNamedInBoldAboveItsDescription) {
    Select(L"a&b");
    EXPECT_TRUE(LineIs(0, L"a&b", true));
    EXPECT_TRUE(LineIs(1, L"c&d"));
    EXPECT_TRUE(LineIs(2, L"two"));
    EXPECT_TRUE(Shown(L"VSDescription"));
    EXPECT_FALSE(IsWindowEnabled(Part(L"VSDescription")));

    properties.Do(L"Remove", L"a&b");
    Update();
    EXPECT_TRUE(LineIs(0, L""));
    EXPECT_FALSE(Shown(L"VSDescription"));
}

TEST_F(DescriptionTest, ALongTextScrollsByLinesAndAShortOneComesBackIntoView) {
    Select(L"long");
    // The run of W's forces "three" onto a line of its own, so the last two lines show only after
    // scrolling.
    for (int step = 0; step < 3; ++step) user::Click(Part(L"VSDescription"), 8, 35);
    EXPECT_TRUE(LineIs(1, L"three"));
    EXPECT_TRUE(LineIs(2, L"four"));
    EXPECT_EQ(TakeEvents(), Texts{});

    Select(L"a&b");
    EXPECT_TRUE(LineIs(0, L"a&b", true));
}

}  // namespace
}  // namespace tolvan
