#include "platform/ui/MessagePump.h"

#include <windows.h>

#include "platform/base/ScopedValue.h"

namespace tolvan {

void PumpMessages() {
    constexpr int kMostMessages = 100;
    static bool pumping = false;
    if (pumping) return;
    const ScopedValue once(pumping, true);

    MSG message;
    for (int count = 0; count < kMostMessages && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++count) {
        if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace tolvan
