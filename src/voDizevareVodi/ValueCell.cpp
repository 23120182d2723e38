#include "voDizevareVodi/ValueCell.h"

#include <algorithm>
#include <utility>

namespace tolvan {
namespace {

// An empty value stays empty: a date format would show it as day zero, 30 December 1899.
std::wstring Formatted(const Property& property, std::wstring text) {
    const std::wstring format = property.Details().Format.ToTextOrEmpty();
    return text.empty() || IsBlank(format) ? std::move(text) : FormatValue(text, format);
}

std::wstring Prefix(const Property& property, const std::wstring& value, bool wanted) {
    return wanted && property.Action == cActionEnum ? value + L" - " : L"";
}

// An empty value stands for the default's entry. Any other that is no entry's is shown as it is: the first
// entry's value before it would name a value that the row does not hold.
ValueCell ChoiceCell(const Property& property, std::wstring text, bool showValue) {
    if (text.empty()) text = CellText(property.Details().Default);
    const ChoiceList choices(property.ExtendedText(cExEnumList));
    const std::optional<int> found = choices.Find(text);
    if (!found) return {std::move(text)};
    text = Formatted(property, choices.Text(*found));
    const std::wstring prefix = Prefix(property, choices.Value(*found), showValue);
    return {text.starts_with(prefix) ? text : prefix + text};
}

ValueCell PathCell(const Property& property, std::wstring text) {
    const std::wstring setting = property.ExtendedText(cExValueText);
    if (IsBlank(setting)) return {Formatted(property, std::move(text))};
    const std::vector<std::wstring> substitutes = Split(setting, L'|');
    const size_t wanted = text.empty() ? 0 : 1;
    return wanted < substitutes.size() ? ValueCell{substitutes[wanted], true} : ValueCell{text};
}

// A value that names no colour stands for the default's colour. Where that names none either, the value is
// shown as its text, as the files keep it, without a swatch.
ValueCell ColorCell(const Property& property, std::wstring text) {
    std::optional<long> color = ColorNumber(text);
    if (!color) {
        std::wstring fallback = CellText(property.Details().Default);
        color = ColorNumber(fallback);
        if (!color) return {std::move(text)};
        text = std::move(fallback);
    }
    const tColorOptions options = ParseColorOptions(property.ExtendedText(cExColor));
    if (options.Mode != ColorMode::RGB) text = ColorToText(*color, options.Mode);
    return {std::move(text), false, ValueCell::Swatch{static_cast<Color>(*color), options}};
}

}  // namespace

std::wstring CellText(const Variant& value) { return value.TextForm().value_or(std::wstring()); }

ValueCell DescribeValue(const Property& property, std::wstring text, bool showValueBeforeEnumeration) {
    switch (property.Action) {
        case cActionEdit:
        case cActionNumber:
        case cActionDate:
        case cActionCustomDialog: return {Formatted(property, std::move(text))};
        case cActionBoolean:
        case cActionEnum: return ChoiceCell(property, std::move(text), showValueBeforeEnumeration);
        case cActionFile:
        case cActionFolder:
        case cActionPicture: return PathCell(property, std::move(text));
        case cActionColor: return ColorCell(property, std::move(text));
        default: return {std::move(text)};
    }
}

std::vector<std::wstring> ChoiceTexts(const Property& property, const ChoiceList& choices,
                                      bool showValueBeforeEnumeration) {
    std::vector<std::wstring> texts;
    texts.reserve(choices.Count());
    for (int index = 0; index < choices.Count(); ++index) {
        texts.push_back(Prefix(property, choices.Value(index), showValueBeforeEnumeration) +
                        choices.Text(index));
    }
    return texts;
}

int CurrentChoice(const Property& property, const ChoiceList& choices) {
    std::wstring text = CellText(property.Value);
    if (text.empty()) text = CellText(property.Details().Default);
    if (const auto found = choices.Find(text)) return *found;
    // A real Boolean reads "True", which is an entry's text and not its value.
    for (int index = 0; index < choices.Count(); ++index) {
        if (choices.Text(index) == text) return index;
    }
    return 0;
}

bool IsLocked(const Property& property) {
    if (property.Action != cActionFile && property.Action != cActionFolder) {
        return property.Action == cActionFont || property.Action == cActionCustomDialog;
    }
    return std::ranges::count(Split(ToLower(property.ExtendedText(cExValidity)), L'|'), L"locked") != 0;
}

}  // namespace tolvan
