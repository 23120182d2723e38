#pragma once

#include <string>

namespace tolvan {

// Lets the user pick a folder of the file system. Empty when the user cancels.
std::wstring BrowseForFolder(const std::wstring& prompt, const std::wstring& startFolder);

}  // namespace tolvan
