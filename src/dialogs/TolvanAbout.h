#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace tolvan {

// What the About window asks the shell to open.
struct ShellCommand {
    std::wstring File;
    std::wstring Parameters;
    std::wstring Folder;
    int ShowMode;
};
using Shell = std::function<void(HWND owner, const ShellCommand&)>;

// Shows the library's About window and returns when the user has closed it. There is only one: while it is
// open, a further call returns at once.
void ShowAbout();
void ShowAboutWith(const Shell& shell);

}  // namespace tolvan
