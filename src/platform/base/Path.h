#pragma once

#include <windows.h>

#include <string>

namespace tolvan {

// Resolved against the current directory. A name that cannot be resolved stays as it is.
inline std::wstring FullPath(const std::wstring& name) {
    std::wstring path(GetFullPathNameW(name.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length =
        GetFullPathNameW(name.c_str(), static_cast<DWORD>(path.size()), path.data(), nullptr);
    return length > 0 && length < path.size() ? path.substr(0, length) : name;
}

}  // namespace tolvan
