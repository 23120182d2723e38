#pragma once

#include "platform/gdi/Gradient.h"

namespace tolvan {

// The framed area beside the tabs, as the arguments of DrawGradient.
struct ClientArea {
    RECT Rect{};
    Color First = kBlack;
    Color Second = kBlack;
    GradientDirection Direction = kLeftToRight;
    RECT Page{};  // Where a tab page goes. On a strip too small for its frame it is inside out.
};

}  // namespace tolvan
