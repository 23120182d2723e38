/*
 * Paints a push button in layers from a ButtonState and keeps nothing between calls. FaceBackColor
 * names the background, PaintFace draws the shading over it, and PaintOutline and PaintCorners
 * finish the rim. Blue and olive share PaintShaded and differ in their tables, while silver and
 * the classic style have painters of their own. A disabled XP button gets a flat background and no
 * shading.
 */
#include "widgets/ButtonFace.h"

#include <span>

#include "TolvanPropertyList.h"
#include "platform/gdi/Gradient.h"

namespace tolvan {
namespace {

// A negative Y counts from the bottom edge.
struct Row {
    int Y;
    Color Shade;
};

// Hexadecimal colours are in COLORREF order, blue first: 0xC1CCD1 is red 209, green 204, blue 193.
constexpr Row kPressedRows[]{{1, 0xC1CCD1}, {2, 0xCFD8DC}, {-3, 0xE3E9EA}, {-2, 0xEEF1F2}};

// Blue and olive differ in their figures only.
struct ShadedFace {
    Color Back, PressedBack;
    Row RestingRows[8];
    // On a surface 21 high, the blue band runs from 3 to 18 and the olive one from 5 to 17.
    int GradientTop, GradientBottom;  // Distances from the edges.
    Color GradientFrom, GradientTo;
};

constexpr ShadedFace kBlueFace{
    .Back = 0xEEF3F3,
    .PressedBack = 0xD7E0E0,
    .RestingRows = {{1, RGB(255, 255, 255)},
                    {2, RGB(254, 254, 254)},
                    {3, RGB(252, 252, 251)},
                    {4, RGB(250, 250, 249)},
                    {5, RGB(248, 248, 246)},
                    {-2, RGB(214, 208, 197)},
                    {-3, RGB(226, 223, 214)},
                    {-4, RGB(236, 235, 230)}},
    .GradientTop = 3,
    .GradientBottom = 3,
    .GradientFrom = 0xEAF0F0,
    .GradientTo = 0xFBFCFC,
};

constexpr ShadedFace kOliveFace{
    .Back = 0xE5F6F9,
    .PressedBack = 0xCCE3EC,
    .RestingRows = {{1, RGB(255, 255, 246)},
                    {2, RGB(254, 254, 245)},
                    {3, RGB(252, 254, 242)},
                    {4, RGB(254, 253, 239)},
                    {5, RGB(252, 253, 239)},
                    {-2, RGB(227, 209, 184)},
                    {-3, RGB(243, 238, 219)},
                    {-4, RGB(236, 225, 201)}},
    .GradientTop = 5,
    .GradientBottom = 4,
    .GradientFrom = 0xDBEEF3,
    .GradientTo = 0xF2FFFE,
};

constexpr Color kDisabledBack = 0xEAF4F5;
constexpr Color kDisabledOutline = 0xBAC7C9;
constexpr Color kBlueOutline = 0x743C00;
constexpr Color kOliveOutline = 0x066237;

bool IsXp(const ButtonState& state) { return state.ColorStyle >= cXPBlue && state.ColorStyle <= cXPOlive; }

// Answers blue for silver too, so callers must deal with silver first.
const ShadedFace& ShadedFaceOf(const ButtonState& state) {
    return state.ColorStyle == cXPOlive ? kOliveFace : kBlueFace;
}

void PaintRows(Surface& surface, std::span<const Row> rows) {
    for (const Row& row : rows) {
        const int y = row.Y < 0 ? surface.Height() + row.Y : row.Y;
        surface.Line({1, y}, {surface.Width() - 1, y}, row.Shade);
    }
}

void PaintShaded(Surface& surface, const ButtonState& state) {
    const ShadedFace& face = ShadedFaceOf(state);
    if (state.Pressed()) PaintRows(surface, kPressedRows);
    // The rows must come before the gradient, which paints over those inside its band and leaves
    // the outer ones showing.
    if (!state.MouseIn && !state.SpaceDown) PaintRows(surface, face.RestingRows);
    // A button held by the mouse with the pointer outside is not Pressed, so it goes on to the
    // gradient and looks as it does at rest.
    if (state.Down && state.Pressed()) return;
    DrawGradient(surface, {1, face.GradientTop, surface.Width() - 1, surface.Height() - face.GradientBottom},
                 face.GradientFrom, face.GradientTo, kBottomToTop);
}

void PaintSilver(Surface& surface, const ButtonState& state) {
    const int w = surface.Width();
    const int h = surface.Height();
    if (state.Pressed()) {
        DrawGradient(surface, {1, 1, w - 1, h - 8}, 0xEFE6E5, 0xD7C5C6, kBottomToTop);
        DrawGradient(surface, {1, h - 8, w - 1, h - 1}, kWhite, 0xF6EFEE, kBottomToTop);
        // The white frame is left out only for a focused button that SpaceDown presses while Down
        // is unset.
        if (state.Down || !state.HasFocus) PaintRoundFrame(surface, 1, kWhite);
        return;
    }
    DrawGradient(surface, {0, 0, w, h}, 0xEFE6E5, kWhite, kBottomToTop);
    if (state.MouseIn) return;
    surface.Line({1, 2}, {1, h - 2}, kWhite);
    surface.Line({w - 1, 2}, {w - 2, h - 2}, kWhite);
}

void PaintClassic(Surface& surface, const ButtonState& state) {
    const int w = surface.Width();
    const int h = surface.Height();
    if (state.HasFocus) surface.Frame({0, 0, w - 1, h - 1}, kBlack);
    // A disabled button keeps its raised edge even while Down is set.
    if (state.Enabled && state.Pressed())
        return surface.Frame({1, 1, w - 2, h - 2}, SystemColor(COLOR_BTNSHADOW));
    const int inset = state.HasFocus ? 1 : 0;
    // DrawEdge takes a RECT whose right and bottom lie one past the last pixel, hence w here where
    // Frame gets w - 1.
    RECT edge{inset, inset, w - inset, h - inset};
    DrawEdge(surface.Dc(), &edge, EDGE_RAISED, BF_RECT);
}

}  // namespace

std::optional<Color> FaceBackColor(const ButtonState& state) {
    if (state.ColorStyle == kClassicStyle) return SystemColor(COLOR_BTNFACE);
    if (!IsXp(state)) return std::nullopt;
    // Tested before silver, because PaintFace draws no gradient on a disabled silver button, which
    // therefore needs this background.
    if (!state.Enabled) return kDisabledBack;
    if (state.ColorStyle == cXPSilver) return std::nullopt;
    return state.Pressed() ? ShadedFaceOf(state).PressedBack : ShadedFaceOf(state).Back;
}

void PaintFace(Surface& surface, const ButtonState& state) {
    if (state.ColorStyle == kClassicStyle) return PaintClassic(surface, state);
    if (!IsXp(state) || !state.Enabled) return;
    state.ColorStyle == cXPSilver ? PaintSilver(surface, state) : PaintShaded(surface, state);
}

void PaintCorners(Surface& surface, const ButtonState& state, Color color) {
    if (state.ColorStyle == kClassicStyle) return;
    // These are the three pixels that PaintRoundFrame leaves bare in each corner at inset 0, so
    // the two functions together complete the rim.
    for (const POINT pixel : {POINT{0, 0}, {1, 0}, {0, 1}}) PaintInEachCorner(surface, pixel, color);
}

// Not RoundRect: Wine's cuts one pixel off a corner instead of three, and leaves holes in the ring.
void PaintRoundFrame(Surface& surface, int inset, Color color) {
    // Fill includes both ends. On a surface 75 wide, inset 1 gives a right edge at 73, a top edge
    // from 3 to 71 and a corner dot at (2, 2).
    const int right = surface.Width() - 1 - inset;
    const int bottom = surface.Height() - 1 - inset;
    for (const int y : {inset, bottom}) surface.Fill({inset + 2, y, right - 2, y}, color);
    for (const int x : {inset, right}) surface.Fill({x, inset + 2, x, bottom - 2}, color);
    PaintInEachCorner(surface, {inset + 1, inset + 1}, color);
}

// Mirrors about the middle of the surface: at 75 by 21, (1, 2) also sets (73, 2), (1, 18) and (73,
// 18).
void PaintInEachCorner(Surface& surface, POINT topLeft, Color color) {
    for (const long x : {topLeft.x, surface.Width() - 1 - topLeft.x}) {
        for (const long y : {topLeft.y, surface.Height() - 1 - topLeft.y}) surface.Pixel(x, y, color);
    }
}

void PaintOutline(Surface& surface, const ButtonState& state) {
    if (state.ColorStyle == kOutlineStyle) PaintRoundFrame(surface, 0, kBlack);
    if (!IsXp(state)) return;
    // Silver shares the blue outline.
    const Color enabled = state.ColorStyle == cXPOlive ? kOliveOutline : kBlueOutline;
    PaintRoundFrame(surface, 0, state.Enabled ? enabled : kDisabledOutline);
}

}  // namespace tolvan
