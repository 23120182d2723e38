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

// `text` is the property's value as text.
ValueCell DescribeValue(const Property& property, std::wstring text, bool showValueBeforeEnumeration);

// The entries of a yes/no or enumeration property's list, and the one that its value stands for.
std::vector<std::wstring> ChoiceTexts(const Property& property, const ChoiceList& choices,
                                      bool showValueBeforeEnumeration);
int CurrentChoice(const Property& property, const ChoiceList& choices);

// Whether the text box refuses typing for this property.
bool IsLocked(const Property& property);

}  // namespace tolvan
