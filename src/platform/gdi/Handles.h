#pragma once

#include <windows.h>

#include "platform/base/Owned.h"

namespace tolvan {

using OwnedBitmap = Owned<HBITMAP, DeleteObject>;
using OwnedBrush = Owned<HBRUSH, DeleteObject>;
using OwnedFont = Owned<HFONT, DeleteObject>;
using OwnedMemoryDc = Owned<HDC, DeleteDC>;

}  // namespace tolvan
