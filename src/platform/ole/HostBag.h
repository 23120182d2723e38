#pragma once

#include <ocidl.h>

#include "platform/ole/Embeddable.h"

namespace tolvan {

// The control's settings as the host's bag holds them. The bag is good only during the host's call, and
// start-up may come later.
MemoryBag CopyFromHost(IPropertyBag& bag, IErrorLog* log, Embeddable& control);

HRESULT CopyToHost(const MemoryBag& settings, IPropertyBag& bag);

}  // namespace tolvan
