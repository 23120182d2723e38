#include "platform/base/Text.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace tolvan {
namespace {

wchar_t Lower(wchar_t c) {
    if (c < 0x80) return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    CharLowerBuffW(&c, 1);
    return c;
}

bool IsAscii(const auto& text) {
    return std::ranges::all_of(text, [](auto c) { return static_cast<unsigned>(c) < 0x80; });
}

}  // namespace

std::wstring_view Trim(std::wstring_view text, std::wstring_view blanks) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring> items;
    if (text.empty()) return items;
    for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        items.emplace_back(text.substr(0, end));
    }
    items.emplace_back(text);
    return items;
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view what, std::wstring_view with) {
    std::wstring result;
    for (size_t at = 0; (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
        result.append(text.substr(0, at)).append(with);
    }
    return result.append(text);
}

std::wstring ToLower(std::wstring_view text) {
    std::wstring result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) noexcept {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

size_t IgnoringCase::operator()(std::wstring_view text) const {
    size_t hash = 0;
    for (const wchar_t c : text) hash = hash * 131 + Lower(c);
    return hash;
}

std::wstring FromAnsi(std::string_view bytes, UINT codePage) {
    if (IsAscii(bytes)) return {bytes.begin(), bytes.end()};
    const int size = Narrow<int>(bytes.size());
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), size));
    return text;
}

std::string ToAnsi(std::wstring_view text) {
    if (IsAscii(text)) return {text.begin(), text.end()};
    const auto convert = [&](char* bytes, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), Narrow<int>(text.size()), bytes, size, nullptr,
                                   nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), Narrow<int>(bytes.size()));
    return bytes;
}

std::optional<std::string> ToAnsiExactly(std::wstring_view text) {
    std::string bytes = ToAnsi(text);
    if (!IsAscii(text) && FromAnsi(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace tolvan
