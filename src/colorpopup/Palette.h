#pragma once

#include <array>
#include <optional>

#include "platform/gdi/Surface.h"

namespace tolvan {

// Both count from 1.
struct PaletteCell {
    int Column;
    int Row;
};

// Eight by eight colours; the last two rows are the user's own and start out white.
class Palette {
public:
    static constexpr int kSize = 8;
    static constexpr int kFirstCustomRow = 7;

    Palette();
    // Leaves the custom colours alone.
    void ResetStandardColors();

    // Both fail with error 9 for a cell outside the palette.
    Color ColorValue(PaletteCell cell) const;
    void SetColorValue(PaletteCell cell, Color color);

    void Draw(Surface& surface) const;
    // The gap to the right of a cell and below it counts as that cell.
    static std::optional<PaletteCell> CellAt(float x, float y);

private:
    std::array<std::array<Color, kSize>, kSize> m_Rows;
};

}  // namespace tolvan
