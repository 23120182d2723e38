#pragma once

#include <string>
#include <string_view>

namespace tolvan {

// No path is taken as a wildcard here, and a relative one means the current directory.
std::wstring FullPath(const std::wstring& path);
bool PathExists(const std::wstring& path);
// Whether the name is that of a file or folder, a drive's root or a folder with a closing backslash too. A
// name with wildcards names none.
bool FileExists(const std::wstring& name);

std::string ReadWholeFile(const std::wstring& path);
// Writes beside the file, flushes and then replaces it; the file keeps its attributes. Fails for a read-only
// file. A failure leaves the old file and no stray one.
void WriteWholeFile(const std::wstring& path, std::string_view bytes);

}  // namespace tolvan
