#pragma once

#include <string_view>

namespace tolvan {

// An option item is "name=value". One without "=" has no name and is all value.
constexpr std::wstring_view GetPropertyName(std::wstring_view item) {
    return item.find(L'=') == item.npos ? std::wstring_view() : item.substr(0, item.find(L'='));
}

constexpr std::wstring_view GetValue(std::wstring_view item) { return item.substr(item.find(L'=') + 1); }

}  // namespace tolvan
