#pragma once

#include "platform/gdi/Gradient.h"

namespace tolvan {

// What a control implements to be shown as the page of a tab. When its tab is selected the strip brings it to
// the front, moves it over the client area, calls SetData and InitColors, and makes it visible.
class TabPage {
public:
    // The arguments of DrawGradient with which the page continues the strip's background.
    virtual void SetData(const RECT& rect, Color color1, Color color2, GradientDirection direction) = 0;
    virtual void InitColors() = 0;

protected:
    ~TabPage() = default;
};

}  // namespace tolvan
