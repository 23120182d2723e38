#pragma once

#include <string>
#include <string_view>

#include "TolvanPropertyList.h"
#include "platform/com/LateBound.h"

namespace tolvan {

// Whether a new value satisfies a property's validity parameter. An expression that cannot be evaluated
// accepts every value. The evaluator may be empty.
bool IsValidValue(cPropertyAction action, const std::wstring& rule, const Variant& value,
                  const LateBound& evaluator);

// The script expression of a rule: each "#" becomes the value, as data that cannot turn into code.
std::wstring ValidityExpression(cPropertyAction action, std::wstring_view rule, const std::wstring& value);

}  // namespace tolvan
