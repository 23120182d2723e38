#pragma once

#include "TolvanPropertyList.h"
#include "platform/gdi/Color.h"

namespace tolvan {

// The colours that all lists of the library share.
struct ColorScheme {
    Color Frame;
    Color Selection;
};

// A style that is none of the three looks blue.
constexpr ColorScheme SchemeOf(long colorStyle) {
    switch (colorStyle) {
        case cXPSilver: return {0xB99D7F, 0xBFB4B2};
        case cXPOlive: return {0x7FB9A4, 0x70A093};
        default: return {0xB99D7F, 0xC56A31};
    }
}

}  // namespace tolvan
