/*
 * Turns a small numbered picture with BildDrehen and compares where its pixels land. Numbered
 * gives the source a colour for every position, Spelled writes a target as text so that a whole
 * picture fits into one expectation, and the second test looks at single pixels near the edges
 * instead.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Rotation.h"
#include "support/Reports.h"

namespace tolvan {
namespace {

// Each pixel's red is its column and its green its row.
Surface Numbered(int width, int height) {
    Surface surface(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) surface.Pixel(x, y, RGB(x, y, 1));
    }
    return surface;
}

// The pixels of a small picture as two digits each, column and row, or ".." for the background.
std::string Spelled(const Surface& surface) {
    std::string text;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const COLORREF pixel = surface.PixelAt(x, y);
            // Two digits a pixel hold only while column and row stay below 10, as in the 4 by 2
            // source.
            text += pixel == GetSysColor(COLOR_BTNFACE)
                        ? ".."
                        : std::to_string(GetRValue(pixel)) + std::to_string(GetGValue(pixel));
            text += x + 1 < surface.Width() ? ' ' : '|';
        }
    }
    return text;
}

// At 90 degrees the lower left pixel 01 comes to the upper left, which is clockwise. A larger
// target shows background around the centred picture; a smaller one loses the ends, so 2 by 2
// keeps only the columns 1 and 2.
TEST(Rotation, TurnsClockwiseAboutTheCentre) {
    const struct {
        long Angle;
        long SkewX;
        SIZE Size;
        const char* Pixels;
    } cases[] = {
        {0, 0, {6, 2}, ".. 00 10 20 30 ..|.. 01 11 21 31 ..|"},
        {90, 0, {2, 4}, "01 00|11 10|21 20|31 30|"},
        {180, 0, {4, 2}, "31 21 11 01|30 20 10 00|"},
        {270, 0, {2, 4}, "30 31|20 21|10 11|00 01|"},
        {90, 0, {2, 2}, "11 10|21 20|"},
        {0, 60, {4, 2}, ".. 10 30 ..|.. 11 31 ..|"},
        {0, 90, {2, 1}, ".. ..|"},
    };
    for (const auto& each : cases) {
        Surface turned(each.Size.cx, each.Size.cy);
        // The tangent of 45 degrees is 1, so the size stays.
        BildDrehen(Numbered(4, 2), turned, each.Angle, 45, each.SkewX, 0);
        EXPECT_EQ(Spelled(turned), each.Pixels) << each.Angle << ' ' << each.SkewX;
    }
}

TEST(Rotation, ZoomsByTheTangentAndCutsOffWhatSticksOut) {
    // The 59 columns spread over the rows 61 up to -2.
    Surface turned(22, 59);
    BildDrehen(Numbered(59, 22), turned, 270, 46, 0, 0);
    EXPECT_EQ(turned.PixelAt(0, 58), RGB(2, 0, 1));
    EXPECT_EQ(turned.PixelAt(21, 0), RGB(56, 21, 1));

    // The tangent has no finite value at 90 degrees, and the call reports number 6 instead of
    // drawing.
    BildDrehen(Numbered(4, 2), turned, 0, 90, 0, 0);
    EXPECT_EQ(TakeReports(), Texts{L"6 basPropertyList.BildDrehen"});
}

}  // namespace
}  // namespace tolvan
