#pragma once

#include <array>

#include "platform/gdi/Color.h"

namespace tolvan {

// What each colour of a strip paints.
enum class Ink : unsigned char {
    ClientNear,  // Along the tabs; also the selected tab's face.
    ClientFar,
    OuterFrame,
    InnerFrame,
    Shadow,
    ShadowEdge,
    Band,
    BandEdge,
    BandCorner1,
    BandCorner2,
    BandCorner3,
    BandCorner4,
    BandCorner5,
    FaceTop,
    FaceBottom,
    Outline,
    ClientSide,
    InnerShade,
    OuterShade,
    TabCorner1,
    TabCorner2,
    TabCorner3,
    // The rest are not in the colour table.
    Shade1,
    Shade2,
    Shade3,
    Shade4,
    Shade5,
    Shade6,
    Shade7,
    Background,
    None,
};

using ColorTable = std::array<Color, static_cast<size_t>(Ink::Shade1)>;
using ShadeTable = std::array<Color, 7>;

// A line of this colour is left out: silver tabs have no shade lines.
inline constexpr Color kNeverPainted = 0xFFFFFFFF;

// By colour style: blue, silver, olive.
// clang-format off
inline constexpr std::array<ColorTable, 3> kColorTables{{
    {0xFEFCFC, 0xEEF3F4, 0x9C9B91, 0xFEFCFC, 0xD0E0E3, 0xBFCED0,                    // Client area and shadow
     0x3CC7FF, 0x2C8BE6, 0x38B9F9, 0x2E97EB, 0x53A1DD, 0x8EC6E1, 0xDFEFF1,          // Band
     0xFFFFFF, 0xEAF0F0, 0xB4A791, 0xE6EBEC, 0xE8EEEF, 0xDFE5E8,                    // Tab
     0xCDD1C8, 0xBBB3A1, 0xF3F1ED},                                                 // Its corners
    {0xFFFFFF, 0xEEF1F3, 0x9C9B91, 0xFFFFFF, 0xBFCED0, 0xDFE3E3,
     0x3CC7FF, 0x2C8BE6, 0x38B9F9, 0x2E97EB, 0x53A1DD, 0x8EC6E1, 0xDFEFF1,
     0xFFFFFF, 0xD8BEBE, 0xB4A791, kNeverPainted, kNeverPainted, kNeverPainted,
     0xCDD1C8, 0xBBB3A1, 0xF3F1ED},
    {0xFEFCFC, 0xEEF3F4, 0x9C9B91, 0xFEFCFC, 0xD0E0E3, 0xBFCED0,
     0x5896E3, 0x2572CF, 0x5896E3, 0x5896E3, 0x2572CF, 0x8DC2DD, 0xDFEFF1,
     0xF6FFFF, 0xE0F2F5, 0xB4A791, 0xDBECF2, 0xDEF0F5, 0xD5E8F1,
     0xC1D4D0, 0xAEB0B2, 0xE1EBE7},
}};
// clang-format on

// The corner of the shadow, by colour style.
inline constexpr std::array<ShadeTable, 3> kShadeTables{{
    {0xA0A096, 0xC2D1D4, 0xD0E1E4, 0xAAAAA0, 0xC7D7D9, 0xD3E4E6, 0xD5E6E9},
    {0xA0A096, 0xC2D1D4, 0xDFE3E3, 0xAAAAA0, 0xC7D7D9, 0xDFE3E3, 0xDFE3E3},
    {0xA0A096, 0xC2D1D4, 0xD0E1E4, 0xAAAAA0, 0xC7D7D9, 0xD3E4E6, 0xD5E6E9},
}};

constexpr bool HasColorTable(short colorStyle) {
    return colorStyle >= 0 && colorStyle < std::ssize(kColorTables);
}

}  // namespace tolvan
