// The pixel figures of a tab strip. Every table has one entry for each placement: top, bottom, left, right.
// They are near mirrors and turns of each other, but not exact ones.
#pragma once

#include <array>

#include "platform/gdi/Gradient.h"
#include "tabstrip/TabColors.h"

namespace tolvan::figures {

using enum Ink;

// The measures from which figures are drawn.
enum class Anchor : unsigned char {
    // The base of a plain number: the 0 in {0, CT, 0, CB} is an offset from here.
    Origin,
    TabLeft,
    TabTop,
    // One past the last column of the tab where tabs are at the top: the outline runs from L to R
    // - 1.
    TabRight,
    TabBottom,
    ClientLeft,
    ClientTop,
    ClientRight,
    ClientBottom,
    // The whole strip with its shadow, so W - 1 is the last column.
    Width,
    Height,
    // Where the shadow lies on the top or left side, the frame starts at this distance instead of
    // at 0.
    ShadowWidth,
    // For a shadow on the right: with a width of 200 and a shadow of 2 this is 198, and the
    // frame's outer line at WS - 1 is column 197.
    WidthLessShadow,
    HeightLessShadow,
};

// A distance in pixels from an anchor. The anchor is kept by name, so the tables can be
// compile-time constants although the strip's measures are known only when it is drawn: R - 4 is
// stored as -4 from TabRight, and means 96 when that is 100.
struct Coordinate {
    // Not explicit, so that the tables can hold plain numbers.
    constexpr Coordinate(int offset = 0, Anchor from = Anchor::Origin) : Offset(offset), From(from) {}
    // Only the offset moves. Two coordinates cannot be added, so a measure made from two others
    // needs an anchor of its own, such as WidthLessShadow.
    constexpr Coordinate operator+(int pixels) const { return {Offset + pixels, From}; }
    constexpr Coordinate operator-(int pixels) const { return {Offset - pixels, From}; }

    int Offset;
    Anchor From;
};

// Zero offsets with short names, which keep the rows of the tables readable.
inline constexpr Coordinate L{0, Anchor::TabLeft}, T{0, Anchor::TabTop};
inline constexpr Coordinate R{0, Anchor::TabRight}, B{0, Anchor::TabBottom};
inline constexpr Coordinate CL{0, Anchor::ClientLeft}, CT{0, Anchor::ClientTop};
inline constexpr Coordinate CR{0, Anchor::ClientRight}, CB{0, Anchor::ClientBottom};
inline constexpr Coordinate W{0, Anchor::Width}, H{0, Anchor::Height}, S{0, Anchor::ShadowWidth};
inline constexpr Coordinate WS{0, Anchor::WidthLessShadow}, HS{0, Anchor::HeightLessShadow};

// Two opposite corners. In a Stroke, equal X1 and X2 make a vertical line one pixel wide, and
// equal Y1 and Y2 a horizontal one.
struct Area {
    Coordinate X1, Y1, X2, Y2;
};

// The frame is open where the selected tab runs into the client area.
enum Condition : unsigned char { kAlways, kOpen, kClosed };

// A filled box, both corners included.
struct Stroke {
    Area Where;
    // Entries that a figure does not fill keep None, as most figures have fewer strokes than the
    // array holds.
    Ink Color = None;
    // In kFrames, kOpen marks the lines along the sides of the selected tab, and kClosed the line
    // that shuts the gap.
    Condition When = kAlways;
};

// Rows of pixels, from the tip of a corner inward.
using Pattern = std::array<std::array<Ink, 4>, 4>;

// Places a shared pattern. X and Y are where its tip goes, and the steps of 1 or -1 say which way
// it grows from there, so one pattern serves mirrored corners: from R - 1 with a StepX of -1 it
// runs to the left.
struct Corner {
    // Null in an entry without a corner: the shadows use just one of the two.
    const Pattern* Pixels = nullptr;
    Coordinate X, Y;
    int StepX = 0, StepY = 0;
};

// Drawn in order, the corners last.
struct Figure {
    // The frames fill all twelve. Order matters where strokes overlap: with tabs on the left, the
    // ClientNear line at R is painted over by the kClosed line that follows it.
    std::array<Stroke, 12> Strokes;
    std::array<Corner, 2> Corners;
};

// The client rectangle beside the first tab of the innermost row, and its gradient.
struct Client {
    Area Where;
    Ink First;
    Ink Second;
    GradientDirection Direction;
};

// Where a tab's picture goes: the area gives its size, and it lands `Drop` pixels lower.
struct Face {
    // The selected tab's picture is larger than the normal one, except towards the client area.
    Area Normal;
    Area Selected;
    // A quarter turn for tabs on the left, 270, or on the right, 90.
    int Angle;
    int Drop;
};

// An array fills entries that are left out with defaults and no complaint, so all four have to be
// written out.
template <class Entry>
using ByPlacement = std::array<Entry, 4>;

// clang-format off
inline constexpr Pattern kTabCorner{{
    {Background, TabCorner1, TabCorner2, None},
    {TabCorner1, TabCorner2, TabCorner3, None},
    {TabCorner2, TabCorner3, None,       None},
    {None,       None,       None,       None},
}};

// Not symmetrical about its diagonal: the third pixel of the first row is BandCorner2, but the
// first of the third row is BandCorner3. Swapping rows and columns would change the picture.
inline constexpr Pattern kBandCorner{{
    {BandCorner5, BandCorner4, BandCorner2, None},
    {BandCorner4, BandCorner2, BandCorner1, None},
    {BandCorner3, BandCorner1, None,        None},
    {None,        None,        None,        None},
}};

// Four pixels each way, the length by which the shadow's strokes stop short of the corner. The
// numbers fall from the outside inward, and the tip itself has no colour.
inline constexpr Pattern kShadowCorner{{
    {None,   Shade7, Shade6, Shade3},
    {Shade7, Shade6, Shade5, Shade2},
    {Shade6, Shade5, Shade4, Shade1},
    {Shade3, Shade2, Shade1, None},
}};

// ClientNear ends up along the tabs in each placement. As the gradient has only two directions
// here, the two inks change places instead: tabs at the top have ClientFar first, from the bottom,
// and tabs at the bottom have ClientNear first.
inline constexpr ByPlacement<Client> kClients{{
    {{2,     B + 1, WS - 2, HS - 2}, ClientFar,  ClientNear, kBottomToTop},
    {{2,     S + 1, WS - 2, T},      ClientNear, ClientFar,  kBottomToTop},
    {{R + 1, S + 2, WS - 2, H - 2},  ClientNear, ClientFar,  kLeftToRight},
    {{S + 2, 2,     L,      HS - 2}, ClientFar,  ClientNear, kLeftToRight},
}};

// Selected reaches two pixels beyond the tab on the three sides away from the client area, and
// there it meets the frame lines around the selected tab.
inline constexpr ByPlacement<Face> kFaces{{
    {{L, T,     R, B}, {L - 2, T - 2, R + 2, B},     0,   0},
    {{L, T + 1, R, B}, {L - 2, T,     R + 2, B + 2}, 0,   0},
    {{L, T + 1, R, B}, {L - 2, T - 2, R,     B + 2}, 270, 1},
    {{L, T,     R, B}, {L,     T - 2, R + 2, B + 2}, 90,  0},
}};

// Around the client area, and around the selected tab.
inline constexpr ByPlacement<Figure> kFrames{{
    {{{{{0,      CT,     0,      CB},     OuterFrame},
       {{1,      CT,     1,      CB},     InnerFrame},
       {{WS - 1, CT,     WS - 1, CB},     OuterFrame},
       {{WS - 2, CT,     WS - 2, CB},     InnerFrame},
       {{0,      HS - 1, WS - 1, HS - 1}, OuterFrame},
       {{1,      HS - 2, WS - 2, HS - 2}, InnerFrame},
       {{0,      B,      L - 2,  B},      OuterFrame},
       {{R + 1,  B,      WS - 1, B},      OuterFrame},
       {{L - 2,  T,      L - 2,  B},      OuterFrame, kOpen},
       {{R + 1,  T,      R + 1,  B},      OuterFrame, kOpen},
       {{L - 1,  B,      R,      B},      ClientNear, kOpen},
       {{L - 2,  B,      R + 1,  B},      OuterFrame, kClosed}}}},

    {{{{{0,      CT,     0,      CB},     OuterFrame},
       {{1,      CT,     1,      CB},     InnerFrame},
       {{WS - 1, CT,     WS - 1, CB},     OuterFrame},
       {{WS - 2, CT,     WS - 2, CB},     InnerFrame},
       {{0,      S,      WS - 1, S},      OuterFrame},
       {{1,      S + 1,  WS - 2, S + 1},  InnerFrame},
       {{0,      T,      L - 2,  T},      OuterFrame},
       {{R + 1,  T,      W - 3,  T},      OuterFrame},
       {{L - 2,  T,      L - 2,  B},      OuterFrame, kOpen},
       {{R + 1,  T,      R + 1,  B},      OuterFrame, kOpen},
       {{L - 1,  T,      R,      T},      ClientNear, kOpen},
       {{L - 2,  T,      R + 1,  T},      OuterFrame, kClosed}}}},

    {{{{{CL,     S,      CR,     S},      OuterFrame},
       {{CL,     S + 1,  CR,     S + 1},  InnerFrame},
       {{CL,     H - 1,  CR,     H - 1},  OuterFrame},
       {{CL,     H - 2,  CR,     H - 2},  InnerFrame},
       {{WS - 1, S,      WS - 1, H - 1},  OuterFrame},
       {{WS - 2, S + 1,  WS - 2, H - 2},  InnerFrame},
       {{R,      S,      R,      T},      OuterFrame},
       {{R,      B - 2,  R,      H - 1},  OuterFrame},
       {{R,      T,      R,      B + 1},  ClientNear},
       {{L,      T - 1,  R,      T - 1},  OuterFrame, kOpen},
       {{L,      B + 2,  R,      B + 2},  OuterFrame, kOpen},
       {{R,      T - 1,  R,      B + 2},  OuterFrame, kClosed}}}},

    {{{{{CL - 1, 0,      CR,     0},      OuterFrame},
       {{CL,     1,      CR,     1},      InnerFrame},
       {{CL - 1, HS - 1, CR,     HS - 1}, OuterFrame},
       {{CL,     HS - 2, CR,     HS - 2}, InnerFrame},
       {{S,      0,      S,      HS - 1}, OuterFrame},
       {{S + 1,  1,      S + 1,  HS - 2}, InnerFrame},
       {{L,      0,      L,      T - 2},  OuterFrame},
       {{L,      B + 1,  L,      H - 3},  OuterFrame},
       {{L,      T - 1,  L,      B - 1},  ClientNear},
       {{L,      T - 2,  R,      T - 2},  OuterFrame, kOpen},
       {{L,      B + 1,  R,      B + 1},  OuterFrame, kOpen},
       {{L,      T - 2,  L,      B + 1},  OuterFrame, kClosed}}}},
}};

// Around every other tab.
inline constexpr ByPlacement<Figure> kOutlines{{
    {{{{{L,     T + 3, L,     B - 1}, Outline},
       {{R - 1, T + 3, R - 1, B - 1}, Outline},
       {{L + 3, T,     R - 4, T},     Outline},
       {{L + 1, B - 1, R - 2, B - 1}, ClientSide},
       {{R - 3, T + 4, R - 3, B - 1}, InnerShade},
       {{R - 2, T + 4, R - 2, B - 1}, OuterShade}}},
     {{{&kTabCorner, L, T, 1, 1}, {&kTabCorner, R - 1, T, -1, 1}}}},

    {{{{{L,     T + 1, L,     B - 3}, Outline},
       {{R - 1, T + 1, R - 1, B - 3}, Outline},
       {{L + 3, B,     R - 4, B},     Outline},
       {{L + 1, T + 1, R - 2, T + 1}, ClientSide},
       {{R - 3, T + 1, R - 3, B - 4}, InnerShade},
       {{R - 2, T + 1, R - 2, B - 4}, OuterShade}}},
     {{{&kTabCorner, L, B, 1, -1}, {&kTabCorner, R - 1, B, -1, -1}}}},

    {{{{{L + 3, B,     R - 1, B},     Outline},
       {{L + 3, T + 1, R - 1, T + 1}, Outline},
       {{L,     T + 3, L,     B - 2}, Outline},
       {{L + 4, T + 2, R - 1, T + 2}, OuterShade},
       {{L + 4, T + 3, R - 1, T + 3}, InnerShade},
       {{R - 1, T + 2, R - 1, B - 1}, ClientSide}}},
     {{{&kTabCorner, L, T + 1, 1, 1}, {&kTabCorner, L, B, 1, -1}}}},

    {{{{{L,     B - 1, R - 3, B - 1}, Outline},
       {{L,     T,     R - 3, T},     Outline},
       {{R - 1, T + 2, R - 1, B - 2}, Outline},
       {{L + 1, B - 2, R - 5, B - 2}, OuterShade},
       {{L + 1, B - 3, R - 5, B - 3}, InnerShade},
       {{L,     T + 1, L,     B - 2}, ClientSide}}},
     {{{&kTabCorner, R - 1, T, -1, 1}, {&kTabCorner, R - 1, B - 1, -1, -1}}}},
}};

// A band three pixels deep on the tab's outer edge, with BandEdge painted over its outermost line.
// With T at 10, rows 10 to 12 get Band and row 10 then gets BandEdge. The corners come last and
// cover the ends.
inline constexpr ByPlacement<Figure> kHotBands{{
    {{{{{L + 2, T,     R - 3, T + 2}, Band}, {{L + 3, T,     R - 4, T},     BandEdge}}},
     {{{&kBandCorner, L, T, 1, 1}, {&kBandCorner, R - 1, T, -1, 1}}}},
    {{{{{L + 2, B - 2, R - 3, B},     Band}, {{L + 3, B,     R - 4, B},     BandEdge}}},
     {{{&kBandCorner, L, B, 1, -1}, {&kBandCorner, R - 1, B, -1, -1}}}},
    {{{{{L,     T + 2, L + 2, B - 2}, Band}, {{L,     T + 3, L,     B - 3}, BandEdge}}},
     {{{&kBandCorner, L, T + 1, 1, 1}, {&kBandCorner, L, B, 1, -1}}}},
    {{{{{R - 3, T + 2, R - 1, B - 2}, Band}, {{R - 1, T + 3, R - 1, B - 3}, BandEdge}}},
     {{{&kBandCorner, R - 1, T, -1, 1}, {&kBandCorner, R - 1, B - 1, -1, -1}}}},
}};

// The same band moved two pixels outward, since the selected tab is larger. Its corners sit on the
// lines that kFrames draws beside that tab, such as L - 2 and R + 1 at the top, so the two tables
// have to change together.
inline constexpr ByPlacement<Figure> kSelectedBands{{
    {{{{{L,     T - 2, R - 1, T},     Band}, {{L + 1, T - 2, R - 2, T - 2}, BandEdge}}},
     {{{&kBandCorner, L - 2, T - 2, 1, 1}, {&kBandCorner, R + 1, T - 2, -1, 1}}}},
    {{{{{L,     B,     R - 1, B + 2}, Band}, {{L + 1, B + 2, R - 2, B + 2}, BandEdge}}},
     {{{&kBandCorner, L - 2, B + 2, 1, -1}, {&kBandCorner, R + 1, B + 2, -1, -1}}}},
    {{{{{L - 2, T,     L,     B},     Band}, {{L - 2, T + 1, L - 2, B - 1}, BandEdge}}},
     {{{&kBandCorner, L - 2, T - 1, 1, 1}, {&kBandCorner, L - 2, B + 2, 1, -1}}}},
    {{{{{R,     T,     R + 2, B},     Band}, {{R + 2, T + 1, R + 2, B - 1}, BandEdge}}},
     {{{&kBandCorner, R + 2, T - 2, -1, 1}, {&kBandCorner, R + 2, B + 1, -1, -1}}}},
}};

// Two strips, each two pixels thick, with ShadowEdge over the pixel nearer the frame. They stop
// where the corner begins: with a width of 200 the bottom strip ends at column 195, W - 5, and the
// corner fills 196 to 199.
inline constexpr ByPlacement<Figure> kShadows{{
    {{{{{0,     H - 2,  W - 5, H - 1}, Shadow}, {{1,      H - 2, W - 5,  H - 2},  ShadowEdge},
       {{W - 2, CT - 1, W - 1, H - 5}, Shadow}, {{W - 2,  CT,    W - 2,  H - 2},  ShadowEdge}}},
     {{{&kShadowCorner, W - 1, H - 1, -1, -1}}}},
    {{{{{0,     0,      W - 5, 1},     Shadow}, {{1,      1,     W - 5,  1},      ShadowEdge},
       {{W - 2, 4,      W - 1, CB},    Shadow}, {{W - 2,  4,     W - 2,  CB - 1}, ShadowEdge}}},
     {{{&kShadowCorner, W - 1, 0, -1, 1}}}},
    {{{{{CL,    0,      W - 5, 1},     Shadow}, {{CL + 1, 1,     W - 5,  1},      ShadowEdge},
       {{W - 2, 4,      W - 1, H - 1}, Shadow}, {{W - 2,  4,     W - 2,  H - 2},  ShadowEdge}}},
     {{{&kShadowCorner, W - 1, 0, -1, 1}}}},
    {{{{{0,     0,      1,     H - 5}, Shadow}, {{1,      1,     1,      H - 5},  ShadowEdge},
       {{4,     H - 2,  CR,    H - 1}, Shadow}, {{4,      H - 2, CR - 1, H - 2},  ShadowEdge}}},
     {{{&kShadowCorner, 0, H - 1, 1, -1}}}},
}};
// clang-format on

}  // namespace tolvan::figures
