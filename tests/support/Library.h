#pragma once

#include "support/Scripted.h"

namespace tolvan {

// The registered library, as opposed to the copy of its code that a test program is linked with.

inline Scripted CreateGrid() {
    return Scripted(Variant(LateBound::Create(L"TolvanPropertyList.voDizevareVodi").Dispatch()));
}

// Null while it is not loaded.
inline HMODULE LoadedLibrary() { return GetModuleHandleW(L"TolvanPropertyList.ocx"); }

inline bool LibraryCanUnload() {
    auto* entry = reinterpret_cast<void*>(GetProcAddress(LoadedLibrary(), "DllCanUnloadNow"));
    return entry && reinterpret_cast<decltype(&DllCanUnloadNow)>(entry)() == S_OK;
}

}  // namespace tolvan
