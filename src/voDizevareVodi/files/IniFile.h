#pragma once

#include <string>
#include <vector>

namespace tolvan {

struct IniEntry {
    std::wstring Section, Key, Value;
    bool operator==(const IniEntry&) const = default;
};

// The file that the system's profile functions would write, in linear time. An entry that would not read back
// unchanged fails, naming its key.
std::string EncodeIni(const std::vector<IniEntry>& entries);
// The entries as the profile functions would find them, section by section, the one without a name last.
std::vector<IniEntry> DecodeIni(std::string_view bytes);

}  // namespace tolvan
