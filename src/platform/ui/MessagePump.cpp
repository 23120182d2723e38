#include "platform/ui/MessagePump.h"

#include <windows.h>

#include "platform/base/ScopedValue.h"

namespace tolvan {
namespace {

bool g_Pumping = false;
int g_Holds = 0;

}  // namespace

void PumpMessages() {
    constexpr int kMostMessages = 100;
    if (g_Pumping || g_Holds > 0) return;
    const ScopedValue once(g_Pumping, true);

    MSG message;
    for (int count = 0; count < kMostMessages && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++count) {
        if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

HeldMessages::HeldMessages() { ++g_Holds; }
HeldMessages::~HeldMessages() { --g_Holds; }

}  // namespace tolvan
