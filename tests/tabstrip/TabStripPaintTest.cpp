/*
 * Checks what the strip paints by reading its image back pixel by pixel. SketchOf turns an image
 * into rows of letters that can be compared with a drawing, and BoundsOf finds the extent of one
 * colour, which tells where a band, picture or caption lies. Other tests probe single pixels or
 * compare the client area with known numbers. A tab's fields can be written without a repaint, so
 * several tests call Refresh, or change a setting of the strip, before they look at the image.
 */
#include <algorithm>
#include <map>

#include "tabstrip/StripFixture.h"
#include "tabstrip/TabPainter.h"

namespace tolvan {
namespace {

// Colours hold red in the lowest byte, as COLORREF does, so 0x0000FF is red. The grey of kBack
// shows as '.' in a sketch, which marks the pixels the strip left as background.
constexpr Color kBack = 0x808080;
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;

// Letters for the colours of the blue scheme.
const std::map<Color, char> kLetters{
    {kBack, '.'},    {0xFEFCFC, 'o'}, {0x9C9B91, '#'}, {0xD0E0E3, 's'}, {0xBFCED0, 'S'}, {0x3CC7FF, 'b'},
    {0x2C8BE6, 'B'}, {0x38B9F9, 'p'}, {0x2E97EB, 'q'}, {0x53A1DD, 'r'}, {0x8EC6E1, 't'}, {0xDFEFF1, 'u'},
    {0xB4A791, '+'}, {0xE6EBEC, 'c'}, {0xE8EEEF, 'i'}, {0xDFE5E8, 'j'}, {0xCDD1C8, 'x'}, {0xBBB3A1, 'y'},
    {0xF3F1ED, 'z'}, {0xA0A096, '1'}, {0xC2D1D4, '2'}, {0xD0E1E4, '3'}, {0xAAAAA0, '4'}, {0xC7D7D9, '5'},
    {0xD3E4E6, '6'}, {0xD5E6E9, '7'}};

using Sketch = std::vector<std::string>;

// Any other colour, such as a step of a gradient, is a blank.
Sketch SketchOf(const Surface& surface) {
    // One empty string for each row; the inner loop appends to it from left to right, so
    // sketch[y][x] stands for the pixel at (x, y).
    Sketch sketch(surface.Height());
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const auto letter = kLetters.find(surface.PixelAt(x, y));
            sketch[y] += letter == kLetters.end() ? ' ' : letter->second;
        }
    }
    return sketch;
}

// The smallest rectangle around all pixels of a colour, edges included.
Edges BoundsOf(const Surface& surface, Color color) {
    // UnionRect ignores an empty rectangle, so the first match becomes the bounds as it is. A
    // pixel therefore needs a right and bottom one past itself, or it would count as empty too. At
    // the end 1 is taken off again: a lone pixel at (5, 7) is gathered as {5, 7, 6, 8} and
    // returned as {5, 7, 5, 7}. A colour that is not found gives kNowhere.
    RECT bounds{};
    for (long y = 0; y < surface.Height(); ++y) {
        for (long x = 0; x < surface.Width(); ++x) {
            const RECT pixel{x, y, x + 1, y + 1};
            if (surface.PixelAt(x, y) == color) UnionRect(&bounds, &bounds, &pixel);
        }
    }
    return IsRectEmpty(&bounds) ? kNowhere
                                : Edges{bounds.left, bounds.top, bounds.right - 1, bounds.bottom - 1};
}

class TabStripPaintTest : public StripFixture {
protected:
    TabStripPaintTest() { strip.SetBackColor(kBack); }

    COLORREF At(int x, int y) const { return strip.Image().PixelAt(x, y); }
    Edges Bounds(Color color) const { return BoundsOf(strip.Image(), color); }

    // A strip small enough to draw by hand: a selected tab and another, 8 by 6 pixels each.
    Sketch Miniature(long placement, SIZE size) {
        // All settings come before the tabs, so the tabs are laid out at their final size and
        // placement. The first tab added is the selected one.
        strip.SetTabFixedWidth(8);
        strip.SetTabFixedHeight(6);
        strip.SetUseCustomColors(true);
        strip.SetPlacement(placement);
        strip.SetSize(size.cx, size.cy);
        AddTabs(2);
        return SketchOf(strip.Image());
    }
};

TEST_F(TabStripPaintTest, TabsOnTop) {
    // The selected tab fills columns 0 to 11 and starts two rows above the other. In the ninth row
    // the frame is open beneath it, with 'o' running through, and closed with '#' from column 11
    // on. The shade of 's', 'S' and digits lies on the right and at the bottom, two pixels deep.
    // The empty trailing comments keep a formatter from joining the rows.
    EXPECT_EQ(Miniature(kTabsOnTop, {24, 16}), (Sketch{"utqBBBBBBqtu............",  //
                                                       "tqpbbbbbbpqt............",  //
                                                       "rpbbbbbbbbprxy++yx......",  //
                                                       "#oooooooooo#yz  zyx.....",  //
                                                       "#oooooooooo#z    zy.....",  //
                                                       "#oooooooooo#      +.....",  //
                                                       "#oooooooooo#    ij+.....",  //
                                                       "#oooooooooo#ccccij+.....",  //
                                                       "#oooooooooo###########ss",  //
                                                       "#o                  o#Ss",  //
                                                       "#o                  o#Ss",  //
                                                       "#o                  o#Ss",  //
                                                       "#oooooooooooooooooooo123",  //
                                                       "####################1456",  //
                                                       "sSSSSSSSSSSSSSSSSSSS2567",  //
                                                       "ssssssssssssssssssss367."}));
}

TEST_F(TabStripPaintTest, TabsAtTheBottom) {
    // Row for row this is the sketch of TabsOnTop read from the bottom up, so the shade now lies
    // above the frame. A change to one of the two drawings should normally show in the other.
    EXPECT_EQ(Miniature(kTabsAtBottom, {24, 16}), (Sketch{"ssssssssssssssssssss367.",  //
                                                          "sSSSSSSSSSSSSSSSSSSS2567",  //
                                                          "####################1456",  //
                                                          "#oooooooooooooooooooo123",  //
                                                          "#o                  o#Ss",  //
                                                          "#o                  o#Ss",  //
                                                          "#o                  o#Ss",  //
                                                          "#oooooooooo###########ss",  //
                                                          "#oooooooooo#ccccij+.....",  //
                                                          "#oooooooooo#    ij+.....",  //
                                                          "#oooooooooo#      +.....",  //
                                                          "#oooooooooo#z    zy.....",  //
                                                          "#oooooooooo#yz  zyx.....",  //
                                                          "rpbbbbbbbbprxy++yx......",  //
                                                          "tqpbbbbbbpqt............",  //
                                                          "utqBBBBBBqtu............"}));
}

TEST_F(TabStripPaintTest, TabsOnTheLeft) {
    // The row of tabs runs upward here: the selected first tab is at the bottom and the second
    // above it. It resembles TabsOnTop turned a quarter to the left, but not pixel for pixel: the
    // first column, read upward, begins "utr" where the top row there begins "utq".
    EXPECT_EQ(Miniature(kTabsOnLeft, {16, 24}), (Sketch{".........sss367.",  //
                                                        ".........sSS2567",  //
                                                        "........####1456",  //
                                                        "........#oooo123",  //
                                                        "........#   o#Ss",  //
                                                        "...xy+++#   o#Ss",  //
                                                        "..xyz jc#   o#Ss",  //
                                                        "..yz  ic#   o#Ss",  //
                                                        "..+    c#   o#Ss",  //
                                                        "..+    c#   o#Ss",  //
                                                        "..yz   c#   o#Ss",  //
                                                        "..xyz  c#   o#Ss",  //
                                                        "utq######   o#Ss",  //
                                                        "tqpoooooo   o#Ss",  //
                                                        "rpboooooo   o#Ss",  //
                                                        "Bbboooooo   o#Ss",  //
                                                        "Bbboooooo   o#Ss",  //
                                                        "Bbboooooo   o#Ss",  //
                                                        "Bbboooooo   o#Ss",  //
                                                        "Bbboooooo   o#Ss",  //
                                                        "Bbboooooo   o#Ss",  //
                                                        "rpboooooo   o#Ss",  //
                                                        "tqpoooooooooo#Ss",  //
                                                        "utq###########ss"}));
}

TEST_F(TabStripPaintTest, TabsOnTheRight) {
    // Here the row runs downward with the first tab at the top, and the shade is on the left and
    // at the bottom. The image is 17 pixels wide, one more than for tabs on the left.
    EXPECT_EQ(Miniature(kTabsOnRight, {17, 24}), (Sketch{"ss#############qt",  //
                                                         "sS#oooooooooooopq",  //
                                                         "sS#o     oooooobp",  //
                                                         "sS#o     oooooobb",  //
                                                         "sS#o     oooooobb",  //
                                                         "sS#o     oooooobb",  //
                                                         "sS#o     oooooobb",  //
                                                         "sS#o     oooooobb",  //
                                                         "sS#o     oooooobb",  //
                                                         "sS#o     oooooobp",  //
                                                         "sS#o     oooooopq",  //
                                                         "sS#o     ######qt",  //
                                                         "sS#o     #  zyx..",  //
                                                         "sS#o     #   zy..",  //
                                                         "sS#o     #    +..",  //
                                                         "sS#o     #    +..",  //
                                                         "sS#o     #i  zy..",  //
                                                         "sS#o     #j zyx..",  //
                                                         "sS#o     #++yx...",  //
                                                         "sS#o     #.......",  //
                                                         "321oooooo#.......",  //
                                                         "6541######.......",  //
                                                         "7652SSSSSs.......",  //
                                                         ".763ssssss......."}));
}

TEST_F(TabStripPaintTest, TheClientAreaAndItsGradientFollowThePlacement) {
    // The rows of the table follow the placements 0 to 3: top, bottom, left and right. Client
    // holds left, top, width and height, for a strip of 150 by 100.
    const struct {
        Edges Client;
        POINT FirstColor2;  // A pixel at the edge where the gradient starts.
    } expected[] = {{{3, 24, 142, 71}, {2, 95}},
                    {{3, 4, 142, 72}, {2, 76}},
                    {{24, 5, 121, 92}, {23, 50}},
                    {{5, 3, 122, 92}, {4, 50}}};
    tabs.Add();
    // Set while custom colours are still off, so the first reading in each round must show the
    // colour of the scheme and not red.
    strip.SetCustomBackColor2(kRed);
    for (long placement = 0; placement < 4; ++placement) {
        strip.SetPlacement(placement);
        EXPECT_EQ(Client(), expected[placement].Client);
        const auto [x, y] = expected[placement].FirstColor2;
        // The scheme's two gradient colours change ends with the placement, so this pixel has one
        // of them for top and right and the other for bottom and left. The second custom colour is
        // found at this pixel in all four placements.
        EXPECT_EQ(At(x, y), placement == kTabsOnTop || placement == kTabsOnRight ? 0xEEF3F4U : 0xFEFCFCU);
        strip.SetUseCustomColors(true);
        EXPECT_EQ(At(x, y), kRed);
        strip.SetUseCustomColors(false);
    }
    strip.SetShadow(false);
    // The placement is still the last of the loop, tabs on the right. Without the two pixels of
    // shade the client area starts at 3 instead of 5 and grows from 122 by 92 to 124 by 94, and
    // the frame moves out to column 0.
    EXPECT_EQ(Client(), (Edges{3, 3, 124, 94}));
    EXPECT_EQ(At(0, 50), 0x9C9B91U);
}

TEST_F(TabStripPaintTest, TheHotBandFollowsThePointerAndOnlyTheTabsItTouchesAreRepainted) {
    AddTabs(3);
    strip.SetHotTracking(true);
    const Sketch atRest = SketchOf(strip.Image());
    const TabPtr third = tabs.Item(3);
    // Writing the picture does not repaint the tab. Red therefore stays out of the image until tab
    // 3 is drawn again, which makes it a marker for needless painting.
    third->Image = Square(4, kRed);

    user::MoveTo(strip.hwnd(), 60, 10);
    clock.Advance(1);
    // The 40 characters from column 44 are the upper edge of tab 2: 2 for the left corner, 34 of
    // band edge and 4 for the right end.
    EXPECT_EQ(SketchOf(strip.Image())[2].substr(44, 40), "tq" + std::string(34, 'B') + "qtu.");
    EXPECT_EQ(At(60, 4), 0x3CC7FFU);
    user::MoveTo(strip.hwnd(), 60, 60);
    // Moving on to the client area restores the old image exactly. It has no red in it, so neither
    // entering nor leaving tab 2 has drawn tab 3.
    EXPECT_EQ(SketchOf(strip.Image()), atRest);
    EXPECT_EQ(Bounds(kRed), kNowhere);

    user::MoveTo(strip.hwnd(), 60, 10);
    // y 150 is outside the strip, which is 100 high. Once the clock has advanced the band is gone
    // and no timer is left running; this time tab 3 has been drawn as well, so its red shows.
    user::MoveTo(strip.hwnd(), 60, 150);
    clock.Advance(1);
    EXPECT_NE(At(60, 4), 0x3CC7FFU);
    EXPECT_NE(Bounds(kRed), kNowhere);
    EXPECT_EQ(clock.RunningTimers(), 0U);
}

TEST(TabPainter, HotBandsLieAlongTheOuterEdge) {
    // Worked out from the DrawRect below, in the order top, bottom, left and right. The band is
    // two pixels thick and the darker edge outside it one. For tabs at the bottom that edge lies
    // on row 24, the bottom of DrawRect itself, but for tabs on the right on column 59, one short
    // of its right.
    const Edges bands[] = {{12, 5, 57, 6}, {12, 22, 57, 23}, {11, 7, 12, 22}, {57, 6, 58, 21}};
    const Edges edges[] = {{13, 4, 56, 4}, {13, 24, 56, 24}, {10, 8, 10, 21}, {59, 7, 59, 20}};
    Tab tab;
    tab.DrawRect = {10, 4, 60, 24};
    for (long placement = 0; placement < 4; ++placement) {
        Surface surface(70, 30);
        TabPainter(surface, {.Placement = placement}, kColorTables[0]).DrawTracking(tab, false);
        EXPECT_EQ(BoundsOf(surface, 0x3CC7FF), bands[placement]);
        EXPECT_EQ(BoundsOf(surface, 0x2C8BE6), edges[placement]);
    }
}

TEST_F(TabStripPaintTest, WithoutAUsableSelectionTheFrameIsClosedAndNoBandShows) {
    const TabPtr tab = tabs.Add();
    // (20, 22) lies on the frame just beneath the only tab. It has the frame's colour only when no
    // opening is left for a selected tab.
    const auto isClosed = [&] { return At(20, 22) == 0x9C9B91 && Bounds(0x3CC7FF) == kNowhere; };
    EXPECT_FALSE(isClosed());
    strip.SetEnabled(false);
    EXPECT_TRUE(isClosed());
    // This write alone paints nothing; enabling the strip again does. The frame then stays closed
    // because of the tab and no longer because of the strip.
    tab->Enabled = false;
    strip.SetEnabled(true);
    EXPECT_TRUE(isClosed());
    // The tab is usable again, so the missing selection is the only cause left for the last check.
    tab->Enabled = true;
    strip.SelectTab(0);
    EXPECT_TRUE(isClosed());
}

TEST_F(TabStripPaintTest, TheSchemesDifferInFaceAndBandAndAnUnknownOneKeepsTheLastTable) {
    AddTabs(2);
    // Samples the band of the selected tab, the lower part of the other tab and the right edge of
    // the strip.
    const auto look = [&](short style) {
        strip.SetColorStyle(style);
        return std::vector{At(20, 1), At(44, 21), At(149, 98)};
    };
    EXPECT_EQ(look(2), (std::vector<COLORREF>{0x5896E3, 0xDBECF2, 0xD5E6E9}));
    EXPECT_EQ(look(1), (std::vector<COLORREF>{0x3CC7FF, 0xD8BEBE, 0xDFE3E3}));
    EXPECT_EQ(At(60, 7), kWhite);
    EXPECT_NE(At(60, 8), kWhite);
    // The order of the calls matters. Style 3 has no table of its own, so the first two pixels
    // stay as style 1 left them, while the third turns black and the white at (60, 7) goes.
    EXPECT_EQ(look(3), (std::vector<COLORREF>{0x3CC7FF, 0xD8BEBE, kBlack}));
    EXPECT_NE(At(60, 7), kWhite);
}

TEST_F(TabStripPaintTest, EachStateHasItsPicturePlacedByImageAlign) {
    tabs.Add();
    const TabPtr tab = tabs.Add({}, {}, {}, Square(6, kRed).ToVariant());
    tab->ImageOver = Square(6, kGreen);
    tab->ImageDown = {};
    // A picture of 6 pixels that starts at 45 ends at 50. In the third place only 5 columns stay
    // red, 85 to 89.
    const Edges expected[] = {
        {45, 9, 50, 14}, {65, 9, 70, 14}, {85, 9, 89, 14}};  // The last meets the shade.
    // The loop counts in the tab's own field, which is 3 when it ends. The checks after it
    // therefore ask whether a picture shows, not where.
    for (tab->ImageAlign = 0; tab->ImageAlign < 3; ++tab->ImageAlign) {
        strip.Refresh();
        EXPECT_EQ(Bounds(kRed), expected[tab->ImageAlign]);
    }
    SendMouse(strip.hwnd(), WM_MOUSEMOVE, 60, 10);
    EXPECT_EQ(Bounds(kRed), kNowhere);
    EXPECT_NE(Bounds(kGreen), kNowhere);
    SendMouse(strip.hwnd(), WM_LBUTTONDOWN, 60, 10);
    // The emptied ImageDown is taken as it is: a pressed tab shows no picture at all and does not
    // fall back on the red or the green one.
    EXPECT_EQ(Bounds(kRed), kNowhere);
    EXPECT_EQ(Bounds(kGreen), kNowhere);
}

TEST_F(TabStripPaintTest, SideCaptionsReadUpwardOnTheLeftAndDownwardOnTheRight) {
    const TabPtr tab = tabs.Add({}, {}, L"I");
    // This alignment puts the letter where reading starts, so its place tells the direction of the
    // text.
    tab->CaptionAlign = kAlignTabLeft;
    tab->ForeColor = kRed;
    const auto startsInUpperHalf = [&](long placement) {
        strip.SetPlacement(placement);
        const auto [left, top, right, bottom] = Bounds(kRed);
        // An upright "I" is taller than wide; the reverse shows that the letter lies on its side.
        EXPECT_GT(right - left, bottom - top);
        return top < tab->DrawRect.top + 20;
    };
    EXPECT_FALSE(startsInUpperHalf(kTabsOnLeft));
    EXPECT_TRUE(startsInUpperHalf(kTabsOnRight));
}

TEST_F(TabStripPaintTest, AHiddenStripPaintsOnlyWhenShown) {
    strip.SetVisible(false);
    tabs.Add();
    // The layout is already done while the strip is hidden; only the painting waits, so the pixel
    // on the frame still has the background colour.
    EXPECT_EQ(Client(), (Edges{3, 24, 142, 71}));
    EXPECT_EQ(At(0, 50), kBack);
    strip.SetVisible(true);
    EXPECT_EQ(At(0, 50), 0x9C9B91U);
}

TEST_F(TabStripPaintTest, AtDesignTimeItShowsAFrameAndItsName) {
    form->Offered.UserMode = false;
    tabs.Add();
    // The frame runs around the whole strip of 150 by 100, and the client area stays at zero.
    EXPECT_EQ(Bounds(GetSysColor(COLOR_BTNSHADOW)), (Edges{0, 0, 149, 99}));
    EXPECT_NE(Bounds(GetSysColor(COLOR_BTNTEXT)), kNowhere);
    EXPECT_EQ(Client(), (Edges{0, 0, 0, 0}));
}

TEST_F(TabStripPaintTest, AHiddenFirstTabOfASingleRowLeavesTheClientAreaBesideTheOthers) {
    strip.SetMultiRow(false);
    AddTabs(2);
    tabs.Item(1)->Visible = false;
    strip.SelectTab(2);
    strip.Refresh();
    // These are the numbers of a top strip whose first tab is visible, so the place of the client
    // area must not hang on the hidden tab.
    EXPECT_EQ(Client(), (Edges{3, 24, 142, 71}));
}

TEST_F(TabStripPaintTest, OddSizesPlacementsAndNoVisibleTabDoNoHarm) {
    AddTabs(2);
    // -1 and 4 lie just outside the four placements, and sizes of 0 and 3 leave no room for the
    // frame.
    for (const long placement : {-1, 0, 1, 2, 3, 4}) {
        strip.SetPlacement(placement);
        for (const int size : {0, 3, 100}) strip.SetSize(size, size);
    }
    // The loop ends with placement 4 at 100 by 100, and for an unknown placement nothing is
    // painted over the background.
    EXPECT_EQ(SketchOf(strip.Image()), Sketch(100, std::string(100, '.')));
    strip.SetPlacement(kTabsOnTop);
    strip.SetSize(3, 3);
    // The width is not held at zero: the borders take 8 pixels, as in 150 - 142, and 3 - 8 is -5.
    EXPECT_EQ(strip.ClientWidth(), -5);

    tabs.Item(1)->Visible = tabs.Item(2)->Visible = false;
    strip.Refresh();
    // The two reports come from painting without a visible tab. As the list holds nothing else,
    // the odd sizes and placements above raised no report.
    EXPECT_EQ(TakeReports(), (Texts{L"9 Tabs.Item", L"91 ctlTabStrip.Redraw"}));
}

}  // namespace
}  // namespace tolvan
