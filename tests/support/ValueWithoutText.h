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

}  // namespace tolvan
