#pragma once

#include <windows.h>

#include <string>

#include "platform/base/Guarded.h"
#include "platform/gdi/Font.h"

namespace tolvan {

// The name under which the shared routines report, whichever file holds them.
inline constexpr Source kBasPropertyList{kModule, L"basPropertyList"};

// An independent copy; no font for no font, and after a reported failure.
Font CloneFont(const Font& font);

void FormOnTop(HWND window, bool onTop);

// Whether the name is that of a file or folder, a drive's root or a folder with a closing backslash too. A
// name with wildcards names none.
bool FileExists(const std::wstring& name);

}  // namespace tolvan
