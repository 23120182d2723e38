#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/ChoiceList.h"
#include "model/Property.h"
#include "voDizevareVodi/ColorOptions.h"

namespace tolvan {

// What the value column shows for a property.
struct ValueCell {
    struct Swatch {
        Color Fill;
        tColorOptions Options;
    };

    std::wstring Text;
    bool Substitute = false;  // The text stands in for the value, which cannot be typed.
    std::optional<Swatch> Sample;
};

// A value as its cell shows it. One without a text form, such as an array, shows as nothing, as Null does,
// though the files refuse it.
std::wstring CellText(const Variant& value);

// `text` is the property's value as CellText gives it.
ValueCell DescribeValue(const Property& property, std::wstring text, bool showValueBeforeEnumeration);

// The entries of a yes/no or enumeration property's list, and the one that its value stands for.
std::vector<std::wstring> ChoiceTexts(const Property& property, const ChoiceList& choices,
                                      bool showValueBeforeEnumeration);
int CurrentChoice(const Property& property, const ChoiceList& choices);

// Whether the text box refuses typing for this property.
bool IsLocked(const Property& property);

}  // namespace tolvan
