#pragma once

#include <string>

#include "TolvanPropertyList.h"
#include "platform/com/LateBound.h"

namespace tolvan {

// Whether a new value satisfies a property's validity parameter. An expression that cannot be evaluated
// accepts every value. The evaluator may be empty.
bool IsValidValue(cPropertyAction action, const std::wstring& rule, const Variant& value,
                  const LateBound& evaluator);

}  // namespace tolvan
