#include "voDizevareVodi/ColorOptions.h"

#include <cmath>
#include <cwctype>

#include "platform/base/Guarded.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/com/Variant.h"
#include "voDizevareVodi/ColorText.h"
#include "voDizevareVodi/OptionItems.h"

namespace tolvan {
namespace {

short SourceCode(std::wstring_view value) {
    const std::wstring words = std::wstring(value) + L',';
    const auto worth = [&](const wchar_t* word, int code) {
        return words.find(word) != words.npos ? code : 0;
    };
    const int code = worth(L"palette,", 1) + worth(L"palette+cmddlg,", 3) + worth(L"system,", 5);
    return code == 0 ? tColorOptions().Colors : static_cast<short>(code);
}

bool IsSystemColor(long color) { return (static_cast<Color>(color) & 0xFF000000) == SystemColor(0); }

// "&H00" and the digits of red, green and blue, or "&H" and a system colour's eight digits; then "&", which
// may be left out.
std::optional<long> VBColor(std::wstring_view text) {
    constexpr size_t kLength = 10;
    if (text.ends_with(L'&')) text.remove_suffix(1);
    const bool prefixed = text.size() == kLength && text.starts_with(L'&') && std::towupper(text[1]) == L'H';
    const std::wstring digits(prefixed ? text.substr(2) : L"");
    if (digits.empty() || digits.find_first_not_of(L"0123456789ABCDEFabcdef") != digits.npos)
        return std::nullopt;
    if (digits.starts_with(L"00")) return HTML2VBColor(digits.substr(2));
    const auto color = static_cast<long>(std::stoul(digits, nullptr, 16));
    return IsSystemColor(color) && TryTranslate(color) ? std::optional(color) : std::nullopt;
}

}  // namespace

tColorOptions ParseColorOptions(std::wstring_view text) {
    tColorOptions options;
    const std::vector<std::wstring> items = Split(ReplaceAll(ToLower(text), L" ", L""), L'|');
    if (items.size() < 3) return options;
    for (const std::wstring& item : items) {
        const std::wstring_view name = GetPropertyName(item);
        const std::wstring_view value = GetValue(item);
        if (name == L"border") {
            const Variant width(value);
            options.Border = width.IsNumeric() ? RoundHalfEven<short>(std::abs(width.ToDouble())) : short{1};
        } else if (name == L"bordercolor") {
            const Variant color(value);
            options.BorderColor = color.IsNumeric() ? color.ToInt32() : kBlack;
        } else if (name == L"colormode") {
            options.Mode = value == L"rgb"    ? ColorMode::RGB
                           : value == L"html" ? ColorMode::HTML
                                              : ColorMode::VB;
        } else if (name == L"colors") {
            options.Colors = SourceCode(value);
        }
    }
    return options;
}

// A number above the 24 bits of a colour that is no system colour names none, though the system would take
// some as a palette's entry.
std::optional<long> ColorNumber(const std::wstring& text) {
    const Variant value(text);
    long number = 0;
    if (!value.IsNumeric() || Attempt([&] { number = value.ToInt32(); })) return std::nullopt;
    const bool named =
        static_cast<Color>(number) <= kWhite || (IsSystemColor(number) && TryTranslate(number));
    return named ? std::optional(number) : std::nullopt;
}

// A system colour has no bytes of its own: the form VB names it, and HTML gives the colour that it is now.
std::wstring ColorToText(long color, ColorMode mode) {
    const bool system = IsSystemColor(color);
    if (system && mode == ColorMode::VB) return L"&H" + CHex(color, 8) + L'&';
    const long shown = system ? static_cast<long>(Translate(color)) : color;
    const std::wstring digits = RGB2HTML(ColorRed(shown), ColorGreen(shown), ColorBlue(shown));
    return mode == ColorMode::VB ? L"&H00" + digits + L'&' : digits;
}

std::optional<long> ColorFromText(const std::wstring& text, ColorMode mode) {
    if (mode == ColorMode::RGB) return ColorNumber(text);
    if (mode == ColorMode::HTML) return HTML2VBColor(text);
    return VBColor(text);
}

}  // namespace tolvan
