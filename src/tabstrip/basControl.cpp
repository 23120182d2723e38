#include "tabstrip/basControl.h"

namespace tolvan {

void TagControl(HWND window, ctlTabStrip& control, bool tagged) {
    constexpr const wchar_t* kTag = L"ctlTabStrip:Control";
    if (tagged) {
        SetPropW(window, kTag, &control);
    } else {
        RemovePropW(window, kTag);
    }
}

}  // namespace tolvan
