#pragma once

#include <optional>
#include <span>
#include <vector>

#include "tabstrip/TabStripSettings.h"

namespace tolvan {

// Where a tab lies on its strip; the defaults are those of a hidden tab.
// In every placement a tab's width runs along its row and its height across it.
struct TabGeometry {
    float Left = -1;
    float Top = -1;
    float DrawWidth = 0;
    float DrawHeight = 0;
    long Row = 0;
    RECT DrawRect{-1, -1, -1, -1};  // All four edges belong to the tab.
};

// The positions of a row's tabs, counted from 1.
struct tTabRow {
    long FirstTab = 0;
    long LastTab = 0;
    float Length = 0;   // Where the last tab ends before the row is justified.
    long TabCount = 0;  // Those that are visible.
};

struct TabLayout {
    std::vector<TabGeometry> Tabs;
    std::vector<tTabRow> Rows;  // The first lies next to the client area.
    // Of a single row: how many tabs fit after the first one shown, and whether any lies out of view.
    long FitSpan = 0;
    bool NeedsArrows = false;
};

// The measured size of a tab; nothing for a hidden one.
using TabSize = std::optional<SIZE>;

// A single row starts with the tab at `firstShown`. Fails with error 9 when more than 256 rows are needed.
TabLayout LayOutTabs(const TabStripSettings& settings, SIZE strip, std::span<const TabSize> sizes,
                     long firstShown = 1);

// Brings a row next to the client area and moves those in between outward. Fails with error 9 for no row.
void TurnRows(TabLayout& layout, const TabStripSettings& settings, long row);

}  // namespace tolvan
