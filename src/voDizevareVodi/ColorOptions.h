#pragma once

#include <optional>
#include <string>

#include "platform/gdi/Color.h"

namespace tolvan {

enum class ColorMode { RGB, VB, HTML };

// How a colour property is shown and picked.
struct tColorOptions {
    short Border = 1;
    Color BorderColor = kBlack;
    ColorMode Mode = ColorMode::VB;
    short Colors =
        3;  // The pop-up's sources: 1 the palette, 3 the palette with the colour dialog, 5 the system list.
};

// Reads the text of cExColor. An option that it lacks keeps its default.
tColorOptions ParseColorOptions(std::wstring_view text);

// The colour for a number written as text; nothing when it is no number or no colour.
std::optional<long> ColorNumber(const std::wstring& text);
// The text of the modes VB and HTML; the mode RGB shows the number as it was written.
std::wstring ColorToText(long color, ColorMode mode);
// Reads what the user typed in the form of the mode; nothing for a text that names no colour.
std::optional<long> ColorFromText(const std::wstring& text, ColorMode mode);

}  // namespace tolvan
