#pragma once

#include <string>

#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"

namespace tolvan {

// The edge that carries the tabs.
enum TabPlacement : long { kTabsOnTop, kTabsAtBottom, kTabsOnLeft, kTabsOnRight };

enum TabWidths : long { kJustifiedTabs, kNaturalTabs, kFixedTabs };

// The stored settings of a tab strip, with their defaults. No value is ever refused.
struct TabStripSettings {
    short ColorStyle = 0;
    bool Enabled = true;
    tolvan::Font Font;
    bool HotTracking = false;
    bool MultiRow = true;
    long Placement = kTabsOnTop;
    float TabFixedHeight = 0;
    float TabFixedWidth = 0;
    float TabMinWidth = 0;
    float TabMinHeight = 0;
    long TabWidthStyle = kJustifiedTabs;
    Color BackColor = SystemColor(COLOR_BTNFACE);
    bool Shadow = true;
    bool ContainersUsed = false;
    std::wstring ContainersName;
    bool UseCustomColors = false;
    Color CustomBackColor1 = 0xE0E0E0;
    Color CustomBackColor2 = kWhite;

    bool HasKnownPlacement() const { return Placement >= kTabsOnTop && Placement <= kTabsOnRight; }
    bool RowsRunAcross() const { return Placement == kTabsOnTop || Placement == kTabsAtBottom; }
    int ShadowWidth() const { return Shadow ? 2 : 0; }
};

}  // namespace tolvan
