#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

std::wstring_view Trim(std::wstring_view text, std::wstring_view blanks = L" ");
inline bool IsBlank(std::wstring_view text) { return Trim(text).empty(); }

// An empty text has no items.
std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator);
std::wstring ReplaceAll(std::wstring_view text, std::wstring_view what, std::wstring_view with);

std::wstring ToLower(std::wstring_view text);
bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) noexcept;

// Hash and equality for maps whose keys are compared without regard to case.
struct IgnoringCase {
    using is_transparent = void;
    size_t operator()(std::wstring_view text) const;
    bool operator()(std::wstring_view a, std::wstring_view b) const { return EqualsIgnoringCase(a, b); }
};

// Files hold text in the system's ANSI code page.
std::wstring FromAnsi(std::string_view bytes, UINT codePage = CP_ACP);
std::string ToAnsi(std::wstring_view text);
// Nothing when the code page cannot hold the text unchanged.
std::optional<std::string> ToAnsiExactly(std::wstring_view text);

}  // namespace tolvan
