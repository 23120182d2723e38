#include "platform/gdi/Units.h"

#include "platform/gdi/Handles.h"

namespace tolvan {
namespace {

constexpr int kHimetricPerInch = 2540;

SIZE Scale(SIZE size, int numerator, int denominator) {
    return {MulDiv(size.cx, numerator, denominator), MulDiv(size.cy, numerator, denominator)};
}

}  // namespace

int PixelsPerInch() {
    const int resolution = GetDeviceCaps(OwnedMemoryDc(CreateCompatibleDC(nullptr)).get(), LOGPIXELSY);
    return resolution > 0 ? resolution : USER_DEFAULT_SCREEN_DPI;
}

SIZE HimetricToPixels(SIZE size) { return Scale(size, PixelsPerInch(), kHimetricPerInch); }
SIZE PixelsToHimetric(SIZE size) { return Scale(size, kHimetricPerInch, PixelsPerInch()); }

}  // namespace tolvan
