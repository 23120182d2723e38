#include "platform/base/Ini.h"

#include <optional>

#include "platform/base/File.h"
#include "platform/base/Guarded.h"
#include "platform/base/Numbers.h"

namespace tolvan {
namespace {

// The profile functions copy the full path into a buffer of MAX_PATH characters and use that buffer even when
// the path did not fit, so they would read and write whichever file it named before. Such a path names none.
std::optional<std::wstring> ProfilePath(const std::wstring& file) {
    std::wstring path = FullPath(file);
    if (path.size() >= MAX_PATH) return std::nullopt;
    return path;
}

}  // namespace

std::wstring IniRead(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                     const std::wstring& defaultValue, short bufferSize) {
    std::wstring value = defaultValue;
    Guarded(kBasPropertyList, L"IniRead", [&] {
        const auto size = Narrow<DWORD>(bufferSize);
        const std::optional<std::wstring> path = ProfilePath(file);
        if (!path) {
            // What the system hands out for a missing file: the default, cut to the buffer.
            value = defaultValue.substr(0, size == 0 ? 0 : size - 1);
            return;
        }
        std::wstring buffer(size, L'\0');
        buffer.resize(
            GetPrivateProfileStringW(section, key, defaultValue.c_str(), buffer.data(), size, path->c_str()));
        value = std::move(buffer);
    });
    return value;
}

void IniWrite(const std::wstring& file, const std::wstring& section, const std::wstring& key,
              const std::wstring& value) {
    Attempt([&] {
        if (const std::optional<std::wstring> path = ProfilePath(file))
            WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), path->c_str());
    });
}

}  // namespace tolvan
