/*
 * Reads and writes single INI values through the Windows profile functions, with full paths
 * because those look for a bare file name in the Windows folder.
 */
#include "model/Ini.h"

#include "model/basPropertyList.h"
#include "platform/base/File.h"
#include "platform/base/Numbers.h"

namespace tolvan {

std::wstring IniRead(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                     const std::wstring& defaultValue, short bufferSize) {
    // Stays the result if the read fails.
    std::wstring value = defaultValue;
    Guarded(kBasPropertyList, L"IniRead", [&] {
        const auto size = Narrow<DWORD>(bufferSize);
        std::wstring buffer(size, L'\0');
        // Cuts the buffer to the characters read; the terminator takes one place, so longer values
        // are shortened.
        buffer.resize(GetPrivateProfileStringW(section, key, defaultValue.c_str(), buffer.data(), size,
                                               FullPath(file).c_str()));
        value = std::move(buffer);
    });
    return value;
}

void IniWrite(const std::wstring& file, const std::wstring& section, const std::wstring& key,
              const std::wstring& value) {
    Attempt([&] {
        WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), FullPath(file).c_str());
    });
}

}  // namespace tolvan
