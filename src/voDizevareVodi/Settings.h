#pragma once

#include <string>

#include "TolvanPropertyList.h"
#include "platform/base/Guarded.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Picture.h"

namespace tolvan {

// The name under which all of the grid reports.
inline constexpr Source kGrid{kUserControl, L"voDizevareVodi"};

// The grid's stored settings, with their defaults.
struct Settings {
    tolvan::Font Font;  // By default the container's.
    Color ForeColor = kBlack;
    long ColorStyle = cXPBlue;
    bool GridLinesH = true;
    bool GridLinesV = true;
    Color GridLineColor = 0xC0C0C0;
    Color BackColor = kWhite;
    bool ShowDescription = true;
    bool ScrollAbleDescription = false;
    Color DescriptionBackColor = SystemColor(COLOR_BTNFACE);
    Color DescriptionForeColor = kBlack;
    long OrderStyle = cAlphabetical;
    bool Border = true;
    Color BorderColor = 0xB99D7F;
    tolvan::Picture Picture;
    Color SelectedBackColor = 0xC56A31;
    Color SelectedForeColor = kWhite;
    Color EditBackColor = kWhite;
    Color EditForeColor = kBlack;
    Variant ColumnSplit = L"50%";
    Color DisabledBackColor = kWhite;
    Color DisabledForeColor = SystemColor(COLOR_GRAYTEXT);
    long ColumnAlignment1 = cTextLeft;
    long ColumnAlignment2 = cTextLeft;
    bool ShowValueBeforeEnumeration = true;
    bool UseCustomColors = false;
    float DescriptionHeight = 3;
    bool Enabled = true;
    std::wstring ColorPaletteFile;
    bool ShowTabs = false;
    std::wstring CaptionAlphabetic = L"Alphabetic";
    std::wstring CaptionCategorized = L"Categorized";
    std::wstring MonthView;
    bool OfficeButtons = false;

    bool Categorized() const { return OrderStyle != cAlphabetical; }
};

}  // namespace tolvan
