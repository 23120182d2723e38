#pragma once

#include "platform/com/Enumerator.h"
#include "platform/com/Variant.h"

namespace tolvan {

inline VARIANT CallersCopy(const Variant& value) { return Variant(value).Detach(); }

// What a script's For Each walks.
using VariantEnumerator = Enumerator<IEnumVARIANT, Variant, CallersCopy>;

}  // namespace tolvan
