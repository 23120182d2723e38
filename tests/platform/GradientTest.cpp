/*
 * Reads single pixels back to check a gradient's steps, its bounds and its directions.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Gradient.h"

namespace tolvan {
namespace {

TEST(Gradient, RunsFromTheFirstColourToJustShortOfTheSecond) {
    Surface surface(12, 4);
    surface.Clear(0x0000FF);
    DrawGradient(surface, {1, 0, 11, 3}, kBlack, kWhite, kLeftToRight);
    EXPECT_EQ(surface.PixelAt(1, 0), kBlack);
    // Ten columns make ten steps, so the last is 9/10 of 255, rounded to 230.
    EXPECT_EQ(surface.PixelAt(10, 2), RGB(230, 230, 230));
    EXPECT_EQ(surface.PixelAt(11, 2), 0x0000FFU);

    DrawGradient(surface, {0, 0, 4, 2}, kBlack, RGB(80, 0, 160), kBottomToTop);
    EXPECT_EQ(surface.PixelAt(0, 1), kBlack);
    // Eight pixels count as eight steps, from the bottom row upwards: 3/8 of 80 is 30, and 7/8 is
    // 70.
    EXPECT_EQ(surface.PixelAt(3, 1), RGB(30, 0, 60));
    EXPECT_EQ(surface.PixelAt(3, 0), RGB(70, 0, 140));

    // An unknown direction draws nothing.
    DrawGradient(surface, {0, 3, 12, 4}, kBlack, kWhite, static_cast<GradientDirection>(2));
    EXPECT_EQ(surface.PixelAt(5, 3), 0x0000FFU);
}

}  // namespace
}  // namespace tolvan
