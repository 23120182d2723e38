#pragma once

#include "voDizevareVodi/Settings.h"

namespace tolvan {

inline constexpr int kGlyphSize = 9;
// The width of the glyph column in categorized order.
inline constexpr int kLeftMargin = 3 + kGlyphSize + 3;

// How the grid's area is divided: the list from the top, the description pane below it.
struct Layout {
    Layout() = default;
    Layout(int width, int height, int lineHeight, const Settings& settings);

    // A row is a line of text and a grid line.
    int ItemHeight() const { return LineHeight + 1; }
    // The number of whole rows, less one.
    int VisibleProperties() const;

    int Width = 0;
    int Height = 0;
    int LineHeight = 1;
    int ListBottom = 0;  // The list's last line of pixels.
};

inline int BorderWidth(const Settings& settings) { return settings.Border ? 1 : 0; }

// Where the value column begins. `setting` is a number of pixels or a percentage of `width`, such as "50%".
int ColumnBoundary(const Variant& setting, int width);

}  // namespace tolvan
