/*
 * Draws the highlight just inside a button's outline, and the classic focus mark. RingOf picks the
 * ring from the state, and PaintRing draws it over a finished face, from which ThinSides reads
 * pixels back. Later strokes replace parts of earlier ones, so their order matters.
 */
#include "widgets/ButtonRing.h"

#include "TolvanPropertyList.h"

namespace tolvan {
namespace {

struct RingColors {
    Color Main, Top, Bottom;
};

constexpr RingColors kBlueRing{0xECBEA0, 0xFFE7CE, 0xEE8269};
constexpr RingColors kOrangeRing{0x79D2FC, 0xCFF0FF, 0x0097E5};
constexpr RingColors kOliveBlueRing{0x68C6A1, 0x8FD1C2, 0x66A7A8};
constexpr RingColors kOliveOrangeRing{0x7DAFE9, 0x95C5FC, 0x2572CF};
constexpr Color kOrangeShade = 0x30B2F8;

// Silver's focus ring is thinner at the sides.
void ThinSides(Surface& surface) {
    const int w = surface.Width();
    const int h = surface.Height();
    for (const int x : {2, w - 3}) surface.Line({x, 3}, {x, h - 3}, kWhite);
    // Hides the ring's inner corner dots under the colour of the next pixel inwards, which the
    // ring leaves alone.
    for (const auto& [x, neighbour] : {std::pair(3, 4), std::pair(w - 4, w - 5)}) {
        for (const int y : {3, h - 4}) {
            const COLORREF face = surface.PixelAt(neighbour, y);
            if (face != CLR_INVALID) surface.Pixel(x, y, face);
        }
    }
}

}  // namespace

Ring RingOf(const ButtonState& state) {
    // A held button that the pointer has left stays orange; one that is not held lets hovering
    // outrank the focus.
    if (state.Down) return state.MouseIn ? Ring::None : Ring::Orange;
    return state.MouseIn ? Ring::Orange : state.HasFocus ? Ring::Blue : Ring::None;
}

void PaintRing(Surface& surface, const ButtonState& state, Ring ring) {
    const bool orange = ring == Ring::Orange;
    if (ring == Ring::None || (orange && state.SpaceDown)) return;
    const bool olive = state.ColorStyle == cXPOlive;
    const RingColors& colors =
        olive ? (orange ? kOliveOrangeRing : kOliveBlueRing) : (orange ? kOrangeRing : kBlueRing);
    const int w = surface.Width();
    const int h = surface.Height();

    for (const int inset : {1, 2}) PaintRoundFrame(surface, inset, colors.Main);
    // Fills the gaps between the two frames' corners. The remaining gap, (2, 1), is closed by the
    // Top and Bottom lines, which start at x = 2.
    for (const POINT pixel : {POINT{1, 2}, {3, 2}, {2, 3}}) PaintInEachCorner(surface, pixel, colors.Main);
    surface.Line({2, 1}, {w - 2, 1}, colors.Top);
    surface.Line({2, h - 2}, {w - 2, h - 2}, colors.Bottom);
    if (orange && !olive) surface.Line({1, h - 3}, {w - 2, h - 3}, kOrangeShade);
    if (!orange && state.ColorStyle == cXPSilver) ThinSides(surface);
}

// The call that erases must find the same surface size as the call that drew, or the rectangles do
// not cancel out.
void InvertFocusRect(Surface& surface) {
    const RECT rect{4, 4, surface.Width() - 4, surface.Height() - 4};
    SetTextColor(surface.Dc(), kBlack);  // The dots take their colour from it.
    DrawFocusRect(surface.Dc(), &rect);
}

}  // namespace tolvan
