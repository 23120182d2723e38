/*
 * Tests the helpers that write numbers in hexadecimal, split colours and read HTML colours.
 */
#include "voDizevareVodi/ColorText.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

TEST(ColorText, HexadecimalIsPaddedButNeverCut) {
    // The length is a minimum: 4096 keeps its four digits. A negative number shows all 32 bits.
    const struct {
        long Value;
        int Length;
        const wchar_t* Text;
    } cases[] = {{10, 2, L"0A"}, {4096, 2, L"1000"}, {5, 0, L"5"}, {0, 0, L"0"}, {-1, 2, L"FFFFFFFF"}};
    for (const auto& [value, length, text] : cases) EXPECT_EQ(CHex(value, length), text);
}

TEST(ColorText, AColorIsTakenApartByDivision) {
    const auto html = [](long color) {
        return RGB2HTML(ColorRed(color), ColorGreen(color), ColorBlue(color));
    };
    EXPECT_EQ(html(0x0080FF), L"FF8000");
    EXPECT_EQ(html(0x123456), L"563412");
    // A system colour is not looked up but split like any number, and its top bit shows in green
    // and blue.
    EXPECT_EQ(html(static_cast<long>(0x8000000F)), L"0F0101");
}

TEST(ColorText, SixDigitsAndNothingMoreAreReadRedFirst) {
    for (const wchar_t* text : {L"#FF8000", L"ff8000"}) EXPECT_EQ(HTML2VBColor(text), 0x0080FF) << text;
    EXPECT_EQ(HTML2VBColor(L"00FF00"), 0x00FF00);
    // Blanks, signs and surplus characters are refused, not skipped.
    for (const wchar_t* text :
         {L"##FF8000", L"#12", L"GG0000", L"FF00", L"FF800", L"-10000", L"", L"00FF00zz", L"FF8000zzz",
          L"#FF8000z", L"FF80001234", L" FF8000", L"FF8000 ", L"FF 8000"})
        EXPECT_EQ(HTML2VBColor(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tolvan
