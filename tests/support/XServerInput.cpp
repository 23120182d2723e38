#include "support/XServerInput.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <memory>

#include "platform/base/Text.h"
#include "support/TempFolder.h"
#include "support/UserInput.h"

namespace tolvan::xserver {
namespace {

struct FreeFromHeap {
    void operator()(void* block) const { HeapFree(GetProcessHeap(), 0, block); }
};

// Wine's kernel32 turns the paths of the machine into those of its drives and back.
template <typename Result, typename Argument>
std::unique_ptr<Result, FreeFromHeap> WinePath(const char* converter, const Argument* path) {
    using Converter = Result*(CDECL*)(const Argument*);
    const auto convert = reinterpret_cast<Converter>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), converter)));
    return std::unique_ptr<Result, FreeFromHeap>(convert ? convert(path) : nullptr);
}

// Wine starts a program of the machine but gives no handle to wait for, so the shell leaves the exit status
// of the xdotool commands in a file.
bool Start(const std::vector<std::string>& commands, const std::wstring& status) {
    const auto shell = WinePath<wchar_t>("wine_get_dos_file_name", "/bin/sh");
    const auto statusFile = WinePath<char>("wine_get_unix_file_name", status.c_str());
    if (!shell || !statusFile) return false;
    std::string script;
    for (const std::string& command : commands) script += "xdotool " + command + " && ";
    script += "true; echo $? >'" + std::string(statusFile.get()) + "'";
    std::wstring line = L"sh -c \"" + FromAnsi(script, CP_UTF8) + L"\"";
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(shell.get(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    if (process.hThread) CloseHandle(process.hThread);
    if (process.hProcess) CloseHandle(process.hProcess);
    return true;
}

// The exit status, or nothing when the shell has not written it within some seconds.
std::string WaitForStatus(const std::wstring& status) {
    std::string code;
    for (const ULONGLONG deadline = GetTickCount64() + 10'000; code.empty() && GetTickCount64() < deadline;
         Sleep(10))
        std::ifstream(std::filesystem::path(status)) >> code;
    return code;
}

}  // namespace

bool Send(const std::vector<std::string>& commands, const std::function<bool()>& done) {
    const TempFolder folder;
    const std::wstring status = folder.Path(L"status");
    if (!Start(commands, status)) {
        ADD_FAILURE() << "Wine started no shell for xdotool";
        return false;
    }
    if (const std::string code = WaitForStatus(status); code != "0") {
        ADD_FAILURE() << "xdotool (Debian's package xdotool) ended with status '" << code << "'";
        return false;
    }
    return WaitUntil(done);
}

}  // namespace tolvan::xserver
