#include "platform/base/Module.h"

#include <atomic>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace tolvan {
namespace {

std::atomic<long> g_Locks;

}  // namespace

HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::wstring ModulePath(HMODULE module) {
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::wstring path(size, L'\0');
        path.resize(GetModuleFileNameW(module, path.data(), size));
        if (path.size() < size) return path;
    }
}

std::wstring ModuleFolder() {
    const std::wstring path = ModulePath();
    return path.substr(0, path.rfind(L'\\'));
}

std::wstring ModuleName() {
    const std::wstring path = ModulePath();
    const std::wstring file = path.substr(path.rfind(L'\\') + 1);
    return file.substr(0, file.rfind(L'.'));
}

void LockModule() { ++g_Locks; }
void UnlockModule() { --g_Locks; }
long ModuleLocks() { return g_Locks; }

}  // namespace tolvan
