/*
 * Tests how a colour is shown as text and read back in the forms VB, HTML and RGB. Text produced
 * by ColorToText must give the same colour again, except that a system colour in HTML becomes the
 * plain colour it has at the moment. Typed text that does not fit its form gives no colour instead
 * of a guess.
 */
#include "voDizevareVodi/ColorOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cwchar>

namespace tolvan {
namespace {

// System colours have the top bit set, so as a long this is negative: -2147483633, the number
// typed in one of the RGB cases.
constexpr long kButtonFace = static_cast<long>(SystemColor(COLOR_BTNFACE));

TEST(ColorOptions, EachFormReadsBackTheColourThatItShows) {
    // A colour holds red in its low byte, but both forms show red first: 0x0080FF becomes FF8000.
    // A system colour keeps its digits in VB form, since they are an index and not red, green and
    // blue.
    const struct {
        long Color;
        ColorMode Mode;
        const wchar_t* Text;
    } cases[] = {
        {0x0080FF, ColorMode::VB, L"&H00FF8000&"},
        {0x0080FF, ColorMode::HTML, L"FF8000"},
        {0xFFFFFF, ColorMode::VB, L"&H00FFFFFF&"},
        {0, ColorMode::HTML, L"000000"},
        {kButtonFace, ColorMode::VB, L"&H8000000F&"},
        {static_cast<long>(SystemColor(COLOR_WINDOWTEXT)), ColorMode::VB, L"&H80000008&"},
    };
    for (const auto& [color, mode, text] : cases) {
        EXPECT_EQ(ColorToText(color, mode), text);
        EXPECT_EQ(ColorFromText(text, mode), color) << text;
    }
}

TEST(ColorOptions, ASystemColourShowsItsColourOfNowInHtml) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Six digits and the terminating null fit; swprintf fails if the buffer is too small.
    std::array<wchar_t, 8> digits{};
    swprintf(digits.data(), digits.size(), L"%02X%02X%02X", GetRValue(face), GetGValue(face),
             GetBValue(face));
    EXPECT_EQ(ColorToText(kButtonFace, ColorMode::HTML), digits.data());
    EXPECT_EQ(ColorFromText(digits.data(), ColorMode::HTML), static_cast<long>(face));
}

TEST(ColorOptions, TypedTextIsReadWhereItIsAColourInItsForm) {
    // VB needs &H in either case and eight digits, with one closing & at most; HTML needs six
    // digits, with or without #. RGB is the decimal number, where 33023 is 128 * 256 + 255, or
    // 0x0080FF. Trailing characters, unknown system indexes and numbers too large for a long are
    // refused.
    const struct {
        ColorMode Mode;
        const wchar_t* Text;
        std::optional<long> Color;
    } cases[] = {
        {ColorMode::VB, L"&h00ff8000", 0x0080FF},       {ColorMode::VB, L"&H8000000f&", kButtonFace},
        {ColorMode::HTML, L"#ff8000", 0x0080FF},        {ColorMode::RGB, L"33023", 0x0080FF},
        {ColorMode::RGB, L"-2147483633", kButtonFace},  {ColorMode::VB, L"FF0000", std::nullopt},
        {ColorMode::VB, L"&HFF8000&", std::nullopt},    {ColorMode::VB, L"&H00FF8000&&", std::nullopt},
        {ColorMode::VB, L"&H00FF80#0&", std::nullopt},  {ColorMode::VB, L"&H800000FF&", std::nullopt},
        {ColorMode::VB, L"&H12FF8000&", std::nullopt},  {ColorMode::VB, L"", std::nullopt},
        {ColorMode::HTML, L"GG0000", std::nullopt},     {ColorMode::HTML, L"FF00", std::nullopt},
        {ColorMode::HTML, L"", std::nullopt},           {ColorMode::RGB, L"blue", std::nullopt},
        {ColorMode::RGB, L"99999999999", std::nullopt}, {ColorMode::RGB, L"", std::nullopt},
        {ColorMode::HTML, L"00FF00zz", std::nullopt},   {ColorMode::HTML, L"#FF8000zzz", std::nullopt},
        {ColorMode::HTML, L"FF800", std::nullopt},      {ColorMode::VB, L"&H00FF8000&zz", std::nullopt},
        {ColorMode::RGB, L"33023zz", std::nullopt},
    };
    for (const auto& [mode, text, color] : cases) EXPECT_EQ(ColorFromText(text, mode), color) << text;
}

}  // namespace
}  // namespace tolvan
