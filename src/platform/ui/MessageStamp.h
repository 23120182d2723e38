#pragma once

#include <windows.h>
#include <windowsx.h>

#include <cstdlib>

#include "platform/ui/Timer.h"

namespace tolvan {

// When and where on the screen the message being handled was sent by the input.
struct MessageStamp {
    LONG Time;
    POINT Where;

    static MessageStamp OfCurrent() {
        const DWORD position = GetMessagePos();
        // A clock put in the system's place also decides what is a double click, so that a test repeats.
        const LONG time = Clock::Replacement ? Clock::Replacement->Now() : GetMessageTime();
        return {time, {GET_X_LPARAM(position), GET_Y_LPARAM(position)}};
    }

    // Whether the system would take this press and the first one for a double click, had they gone to one
    // window.
    bool IsDoubleClickWith(const MessageStamp& first) const {
        return std::abs(Where.x - first.Where.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
               std::abs(Where.y - first.Where.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2 &&
               static_cast<UINT>(Time - first.Time) <= GetDoubleClickTime();
    }
};

}  // namespace tolvan
