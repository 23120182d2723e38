#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Text.h"
#include "voDizevareVodi/files/KeySet.h"

namespace tolvan {

struct IniEntry {
    std::wstring_view Section, Key, Value;
    bool operator==(const IniEntry&) const = default;
};

// Makes the file that the system's profile functions would write, in linear time.
class IniWriter {
public:
    // Fails for an entry that would not read back unchanged, and for a key that any section holds already.
    void Write(const IniEntry& entry);
    std::string Bytes() const;

private:
    // The section without a name has no header, so it comes first.
    std::vector<std::string> m_Sections{""};
    std::unordered_map<std::wstring, size_t, IgnoringCase, IgnoringCase> m_Positions{{L"", 0}};
    KeySet m_Keys;
};

// ANSI, unless a byte-order mark says otherwise.
std::wstring IniText(std::string_view bytes);
// Hands on the entries that an import through the profile functions meets, section by section, the one
// without a name last, also in a file without named sections, each with the value that its key is left with.
// They point into the text.
void ParseIni(std::wstring_view text, const std::function<void(const IniEntry&)>& take);

}  // namespace tolvan
