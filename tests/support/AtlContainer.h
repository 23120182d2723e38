#pragma once

#include <windows.h>

#include "platform/base/Object.h"

namespace tolvan::atl {

// A window of the class AtlAxWin100 from the system's atl100.dll, which creates the control of the ProgID in
// its window text and embeds it.
HWND CreateContainer(HWND parent, const wchar_t* progId, const RECT& bounds);
ComPtr<IUnknown> ControlOf(HWND container);

}  // namespace tolvan::atl
