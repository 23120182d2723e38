#pragma once

#include <oaidl.h>

#include <span>
#include <string_view>

namespace tolvan {

// One parameter of a method that a class answers by itself. An omitted optional text or number is the empty
// value of its type, an omitted optional VARIANT stays marked as missing.
struct ParameterShape {
    VARTYPE Type;  // VT_BSTR, VT_I4 (numbers and enumerations) or VT_VARIANT.
    bool Optional;
};

// A method as a class's own fast path reads its arguments. A test holds it against the type library, which
// stays the one description of what hosts see.
struct MethodShape {
    DISPID Id;
    std::wstring_view Name;
    std::span<const ParameterShape> Parameters;
};

// Reads a call's arguments in the order of declaration, without copying them. False when the call is not a
// plain one of the method or an argument would need converting: then the general path takes it, with all of
// its conversions and reports.
bool ReadDirect(const MethodShape& method, DISPID member, WORD kind, const DISPPARAMS& given,
                std::span<VARIANT> arguments);

}  // namespace tolvan
