/*
 * Holds an eight by eight grid of colours, draws it and maps a point back to a cell. Drawing and
 * hit testing share the same margin and pitch, so a change to the layout constants moves both.
 * Cells are numbered from 1 outside and turned into array offsets on access. The rows from
 * kFirstCustomRow on survive a reset.
 */
#include "colorpopup/Palette.h"

#include <algorithm>
#include <cmath>

#include "platform/com/KeyedCollection.h"

namespace tolvan {
namespace {

constexpr int kMargin = 2;
// One more than the cell size, which leaves a gap of one pixel between cells.
constexpr int kPitch = 18;
constexpr int kCellSize = 17;
// Blue is the high byte and red the low one, as in COLORREF.
constexpr Color kCellFrame = 0xB99D7F;

// Grey, red, orange, yellow, green, cyan, blue and magenta, from light to dark.
constexpr std::array<std::array<Color, Palette::kSize>, Palette::kSize> kInitialColors{{
    {0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF},
    {0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF},
    {0xC0C0C0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF},
    {0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0},
    {0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080},
    {0x000000, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040},
    {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite},
    {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite},
}};

// Both corners belong to the box. Column 3 spans x 38 to 54, and column 4 starts at 56.
constexpr Box BoxOf(PaletteCell cell) {
    const int x = kMargin + kPitch * (cell.Column - 1);
    const int y = kMargin + kPitch * (cell.Row - 1);
    return {x, y, x + kCellSize - 1, y + kCellSize - 1};
}

}  // namespace

Palette::Palette() : m_Rows(kInitialColors) {}

void Palette::ResetStandardColors() {
    // Copies 7 - 1 = 6 rows, offsets 0 to 5; offsets 6 and 7 hold the custom colours.
    std::copy_n(kInitialColors.begin(), kFirstCustomRow - 1, m_Rows.begin());
}

Color Palette::ColorValue(PaletteCell cell) const {
    // Row 7 becomes offset 6. OffsetOf does the range check, so the array is not indexed with a
    // bad number.
    return m_Rows[OffsetOf(cell.Row, kSize)][OffsetOf(cell.Column, kSize)];
}

void Palette::SetColorValue(PaletteCell cell, Color color) {
    m_Rows[OffsetOf(cell.Row, kSize)][OffsetOf(cell.Column, kSize)] = color;
}

void Palette::Draw(Surface& surface) const {
    for (int row = 1; row <= kSize; ++row) {
        for (int column = 1; column <= kSize; ++column) {
            const PaletteCell cell{column, row};
            // A number that names no colour shows its colour bytes, as the system would draw it.
            const Color color = ColorValue(cell);
            surface.Fill(BoxOf(cell), TryTranslate(color) ? color : color & kWhite);
            // Drawn after the fill, whose outermost pixels it covers.
            surface.Frame(BoxOf(cell), kCellFrame);
        }
    }
}

std::optional<PaletteCell> Palette::CellAt(float x, float y) {
    const auto position = [](float pixel) {
        // Pixel 19 gives 17 / 18, so position 1; pixel 20 gives position 2. Pixel 1 lies in the
        // margin: floor makes it -1 and the position 0, where a plain cast would round towards
        // zero and hit cell 1.
        return static_cast<int>(std::floor((pixel - kMargin) / kPitch)) + 1;
    };
    const PaletteCell cell{position(x), position(y)};
    // On the far side, pixel 146 gives position 9 and is rejected.
    if (cell.Column < 1 || cell.Column > kSize || cell.Row < 1 || cell.Row > kSize) return std::nullopt;
    return cell;
}

}  // namespace tolvan
