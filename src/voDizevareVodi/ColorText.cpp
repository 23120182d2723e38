#include "voDizevareVodi/ColorText.h"

#include <algorithm>

namespace tolvan {
namespace {

long HexPair(std::wstring_view text, size_t start) {
    return std::stol(std::wstring(text.substr(start, 2)), nullptr, 16);
}

}  // namespace

std::wstring CHex(long value, int length) {
    std::wstring text;
    for (auto rest = static_cast<unsigned long>(value); rest != 0 || std::ssize(text) < std::max(length, 1);
         rest /= 16) {
        text.insert(text.begin(), L"0123456789ABCDEF"[rest % 16]);
    }
    return text;
}

std::wstring RGB2HTML(int red, int green, int blue) { return CHex(red, 2) + CHex(green, 2) + CHex(blue, 2); }

std::optional<long> HTML2VBColor(std::wstring_view text) {
    if (text.starts_with(L'#')) text.remove_prefix(1);
    if (text.size() != 6 || text.find_first_not_of(L"0123456789ABCDEFabcdef") != text.npos)
        return std::nullopt;
    return HexPair(text, 0) + 256 * HexPair(text, 2) + 65536 * HexPair(text, 4);
}

}  // namespace tolvan
