#pragma once

#include "platform/com/Variant.h"

namespace tolvan {

// An array, which every conversion to a text refuses with error 13.
inline Variant ValueWithoutText() {
    Variant array;
    array.vt = VT_ARRAY | VT_VARIANT;
    array.parray = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    return array;
}

// An error value other than that of an omitted argument, which no conversion takes either.
inline Variant ErrorValue() {
    Variant error;
    error.vt = VT_ERROR;
    error.scode = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 5);
    return error;
}

}  // namespace tolvan
