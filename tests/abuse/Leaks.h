#pragma once

#include <windows.h>

#include <psapi.h>

namespace tolvan {

// The windows of this thread, parked ones and children included.
inline int CountWindows(HWND parent) {
    int count = 0;
    for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            count += 1 + CountWindows(window);
    }
    return count;
}
inline int CountWindows() { return CountWindows(nullptr) + CountWindows(HWND_MESSAGE); }

// GetGuiResources answers 0 under Wine, but a handle's low word alone finds its object there.
inline int CountGdiHandles() {
    int count = 0;
    for (UINT index = 1; index <= 0xFFFF; ++index) count += GetObjectType(ULongToHandle(index)) != 0;
    return count;
}

// The process's committed memory. (PrivateUsage reads 0 under Wine.)
inline long long CommittedBytes() {
    PROCESS_MEMORY_COUNTERS memory{sizeof memory};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<long long>(memory.PagefileUsage);
}

}  // namespace tolvan
