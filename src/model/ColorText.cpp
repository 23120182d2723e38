/*
 * Converts between colour numbers, with red in the lowest byte, and HTML's hexadecimal text.
 */
#include "model/ColorText.h"

#include <algorithm>

namespace tolvan {
namespace {

std::optional<long> HexPair(std::wstring_view text, size_t start) {
    // The limit keeps substr from throwing on short text. A lone last digit counts by itself, so
    // "F" gives 15.
    const std::wstring pair(text.substr(std::min(start, text.size()), 2));
    // Checked first because stol would also accept blanks and signs.
    if (pair.empty() || pair.find_first_not_of(L"0123456789ABCDEFabcdef") != pair.npos) return std::nullopt;
    return std::stol(pair, nullptr, 16);
}

}  // namespace

std::wstring CHex(long value, int length) {
    std::wstring text;
    // Unsigned, so that a negative value ends too: -1 gives "FFFFFFFF", while 10 at length 2 gives
    // "0A".
    for (auto rest = static_cast<unsigned long>(value); rest != 0 || std::ssize(text) < std::max(length, 1);
         rest /= 16) {
        text.insert(text.begin(), L"0123456789ABCDEF"[rest % 16]);
    }
    return text;
}

std::wstring RGB2HTML(int red, int green, int blue) { return CHex(red, 2) + CHex(green, 2) + CHex(blue, 2); }

std::optional<long> HTML2VBColor(std::wstring_view text) {
    if (text.starts_with(L'#')) text.remove_prefix(1);
    const auto red = HexPair(text, 0);
    const auto green = HexPair(text, 2);
    const auto blue = HexPair(text, 4);
    if (!red || !green || !blue) return std::nullopt;
    // "#FF8000" gives 255 + 256 * 128 + 0 = 33023.
    return *red + 256 * *green + 65536 * *blue;
}

}  // namespace tolvan
