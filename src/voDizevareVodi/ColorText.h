#pragma once

#include <optional>
#include <string>

namespace tolvan {

// These divide, so a negative number (a system colour) does not simply give its bytes.
constexpr int ColorRed(long color) { return color & 255; }
constexpr int ColorGreen(long color) { return (color / 256) & 255; }
constexpr int ColorBlue(long color) { return (color / 65536) & 255; }

// Upper-case hexadecimal of at least `length` digits.
std::wstring CHex(long value, int length);
// Six digits, red first, without "#".
std::wstring RGB2HTML(int red, int green, int blue);
// The reverse, with or without one "#". A text that is not six digits and nothing more gives nothing: the
// user typed it, and it is no failure of the library.
std::optional<long> HTML2VBColor(std::wstring_view text);

}  // namespace tolvan
