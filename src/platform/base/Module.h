#pragma once

#include <windows.h>

#include <string>

namespace tolvan {

// The library's own file.
HINSTANCE ThisModule();
std::wstring ModulePath(HMODULE module = ThisModule());
std::wstring ModuleFolder();  // Without a closing backslash.
std::wstring ModuleName();    // Without folder and extension.

// The library stays loaded while it is locked. Every Object holds one lock.
void LockModule();
void UnlockModule();
long ModuleLocks();

}  // namespace tolvan
