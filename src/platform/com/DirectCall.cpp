#include "platform/com/DirectCall.h"

#include <cstring>

#include "platform/com/Variant.h"

namespace tolvan {
namespace {

// A script's variables need not lie on the boundaries that their types ask for, so what a caller's pointer
// refers to is copied byte by byte.
template <class T>
T Unaligned(const void* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

VARIANT Omitted(VARTYPE type) {
    VARIANT value{};
    value.vt = type;
    if (type == VT_VARIANT) {
        value.vt = VT_ERROR;
        value.scode = DISP_E_PARAMNOTFOUND;
    }
    return value;
}

// A number that widens to a long without any rule of rounding or locale.
bool ReadNumber(const VARIANT& argument, VARIANT& number) {
    number = {};
    number.vt = VT_I4;
    const bool byRef = (argument.vt & VT_BYREF) != 0;
    if (byRef && !argument.byref) return false;
    switch (argument.vt & ~VT_BYREF) {
        case VT_I4: number.lVal = byRef ? Unaligned<LONG>(argument.plVal) : argument.lVal; return true;
        case VT_I2: number.lVal = byRef ? Unaligned<SHORT>(argument.piVal) : argument.iVal; return true;
        case VT_UI1: number.lVal = byRef ? *argument.pbVal : argument.bVal; return true;
        default: return false;
    }
}

bool ReadText(const VARIANT& argument, VARIANT& text) {
    text = {};
    text.vt = VT_BSTR;
    if (argument.vt == VT_BSTR)
        text.bstrVal = argument.bstrVal;
    else if (argument.vt == (VT_BYREF | VT_BSTR) && argument.pbstrVal)
        text.bstrVal = Unaligned<BSTR>(argument.pbstrVal);
    else
        return false;
    return true;
}

bool Read(const ParameterShape& shape, const VARIANT* given, VARIANT& argument) {
    VARIANT value{};
    if (given) value = Unaligned<VARIANT>(given);
    // A script hands its variables over by reference.
    if (given && value.vt == (VT_BYREF | VT_VARIANT)) {
        if (!value.pvarVal) return false;
        value = Unaligned<VARIANT>(value.pvarVal);
    }
    if (!given || IsMissing(value)) {
        argument = Omitted(shape.Type);
        return shape.Optional;
    }
    if (shape.Type == VT_VARIANT) {
        argument = value;
        return true;
    }
    return shape.Type == VT_BSTR ? ReadText(value, argument) : ReadNumber(value, argument);
}

}  // namespace

bool ReadDirect(const MethodShape& method, DISPID member, WORD kind, const DISPPARAMS& given,
                std::span<VARIANT> arguments) {
    const auto& shapes = method.Parameters;
    if (member != method.Id || (kind & DISPATCH_METHOD) == 0 || given.cNamedArgs != 0 ||
        given.cArgs > shapes.size() || (given.cArgs != 0 && !given.rgvarg) ||
        arguments.size() != shapes.size())
        return false;
    for (size_t i = 0; i < shapes.size(); ++i) {
        // The caller writes its arguments from the last to the first.
        const VARIANT* argument = i < given.cArgs ? &given.rgvarg[given.cArgs - 1 - i] : nullptr;
        if (!Read(shapes[i], argument, arguments[i])) return false;
    }
    return true;
}

}  // namespace tolvan
