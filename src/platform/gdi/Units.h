#pragma once

#include <windows.h>

namespace tolvan {

int PixelsPerInch();

// OLE measures in hundredths of a millimetre.
SIZE HimetricToPixels(SIZE size);
SIZE PixelsToHimetric(SIZE size);

}  // namespace tolvan
