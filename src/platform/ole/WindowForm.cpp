/*
 * Builds an object with a window's handle, font and heights as they are at the time of the call;
 * it does not follow the window afterwards.
 */
#include "platform/ole/WindowForm.h"

#include "platform/com/DynamicObject.h"
#include "platform/gdi/Units.h"

namespace tolvan {

LateBound MakeWindowForm(HWND window, const Font& font) {
    constexpr short kPixelScale = 3;
    constexpr int kTwipsPerInch = 1440;
    // Both rectangles stay zero when there is no window, and so do the heights.
    RECT inner{};
    RECT outer{};
    GetClientRect(window, &inner);
    GetWindowRect(window, &outer);

    const auto form = Make<DynamicObject>();
    form->DefineValue(L"hwnd", HandleToLong(window));
    form->DefineValue(L"Font", font.ToVariant());
    form->DefineValue(L"ScaleMode", kPixelScale);
    form->DefineValue(L"ScaleHeight", inner.bottom);
    // At 96 pixels per inch, 480 pixels give 7200 twips.
    form->DefineValue(L"Height", MulDiv(outer.bottom - outer.top, kTwipsPerInch, PixelsPerInch()));
    return LateBound(ComPtr<IDispatch>(form.Get()));
}

}  // namespace tolvan
