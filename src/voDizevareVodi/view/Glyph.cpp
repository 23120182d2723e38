/*
 * Draws the plus or minus box pixel by pixel from a table of colours with one entry for each look.
 */
#include "voDizevareVodi/view/Glyph.h"

#include <array>

#include "voDizevareVodi/view/Layout.h"

namespace tolvan {
namespace {

// Rows holds one colour for each pixel row between the frame's top and bottom edges, from the top
// down.
struct GlyphColors {
    Color Frame;
    Color Corner;
    std::array<Color, kGlyphSize - 2> Rows;
};

// Seven faces fill the rows of a glyph nine pixels high; a larger kGlyphSize would need more of
// them.
constexpr GlyphColors Flat(Color frame, Color face) {
    return {frame, frame, {face, face, face, face, face, face, face}};
}

// Indexed by the value of GlyphLook, so both must keep the same order.
constexpr std::array kLooks{
    GlyphColors{RGB(120, 152, 181),
                RGB(176, 194, 211),
                {kWhite, RGB(252, 252, 251), RGB(247, 246, 243), RGB(240, 239, 233), RGB(229, 226, 217),
                 RGB(214, 208, 196), RGB(195, 186, 170)}},
    Flat(RGB(214, 219, 223), RGB(251, 251, 251)),
    Flat(RGB(106, 122, 147), RGB(204, 219, 248)),
};

}  // namespace

void DrawGlyph(Surface& surface, POINT corner, GlyphLook look, bool opened) {
    const GlyphColors& colors = kLooks[static_cast<size_t>(look)];
    const auto [left, top] = corner;
    // The last pixel inside, not the one after it: from 10, a size of 9 gives 18.
    const long right = left + kGlyphSize - 1;
    const long bottom = top + kGlyphSize - 1;

    surface.Frame({left, top, right, bottom}, colors.Frame);
    // Goes over the frame just drawn, so it has to follow it.
    for (const long x : {left, right}) {
        for (const long y : {top, bottom}) surface.Pixel(x, y, colors.Corner);
    }
    for (long y = top + 1; y < bottom; ++y)
        surface.Fill({left + 1, y, right - 1, y}, colors.Rows[y - top - 1]);
    surface.Fill({left + 2, top + 4, right - 2, top + 4}, kBlack);
    if (!opened) surface.Fill({left + 4, top + 2, left + 4, bottom - 2}, kBlack);
}

}  // namespace tolvan
