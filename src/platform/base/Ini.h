#pragma once

#include <string>

namespace tolvan {

// Single entries of an INI file. A relative file name means the current directory, not that of Windows.

// At most `bufferSize` - 1 characters. Without a key it gives the section's keys, and without a section the
// file's sections, each followed by a NUL.
std::wstring IniRead(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                     const std::wstring& defaultValue, short bufferSize);
// Fails silently.
void IniWrite(const std::wstring& file, const std::wstring& section, const std::wstring& key,
              const std::wstring& value);

}  // namespace tolvan
