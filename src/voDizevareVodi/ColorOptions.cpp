#include "voDizevareVodi/ColorOptions.h"

#include <cmath>

#include "model/ColorText.h"
#include "platform/base/Guarded.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/com/Variant.h"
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

std::optional<long> ColorNumber(const std::wstring& text) {
    const Variant value(text);
    long number = 0;
    if (!value.IsNumeric() || Attempt([&] { number = value.ToInt32(); }) || !TryTranslate(number))
        return std::nullopt;
    return number;
}

std::wstring ColorToText(long color, ColorMode mode) {
    const std::wstring digits = RGB2HTML(ColorRed(color), ColorGreen(color), ColorBlue(color));
    return mode == ColorMode::VB ? L"&H00" + digits + L'&' : digits;
}

std::optional<long> ColorFromText(const std::wstring& text, ColorMode mode) {
    if (mode == ColorMode::RGB) return Variant(text).ToInt32();
    if (mode == ColorMode::HTML) return HTML2VBColor(text);
    if (text.size() < 5) throw Failure(kInvalidArgument);
    return HTML2VBColor(L'#' + text.substr(4, text.size() - 5));
}

}  // namespace tolvan
