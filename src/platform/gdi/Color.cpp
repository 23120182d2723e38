/*
 * Turns OLE colour numbers into plain RGB values, answering a bad number with nothing or with an
 * error.
 */
#include "platform/gdi/Color.h"

#include <olectl.h>

#include "platform/base/Failure.h"

namespace tolvan {

std::optional<COLORREF> TryTranslate(Color color) {
    COLORREF plain = color;
    // Numbers up to 0xFFFFFF are plain already and skip the system call.
    if (color > kWhite && FAILED(OleTranslateColor(color, nullptr, &plain))) return std::nullopt;
    return plain & kWhite;
}

COLORREF Translate(Color color) {
    if (const auto plain = TryTranslate(color)) return *plain;
    throw Failure(kInvalidPropertyValue);
}

}  // namespace tolvan
