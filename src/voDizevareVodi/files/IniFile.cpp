#include "voDizevareVodi/files/IniFile.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "voDizevareVodi/files/Bytes.h"

namespace tolvan {
namespace {

constexpr std::wstring_view kSpaces = L" \t\v\f\x1A";
constexpr std::wstring_view kLineEnds(L"\r\n\0", 3);
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

using Names = std::unordered_set<std::wstring_view, IgnoringCase, IgnoringCase>;

bool Holds(std::wstring_view text, std::wstring_view anyOf) { return text.find_first_of(anyOf) != text.npos; }

bool IsQuoted(std::wstring_view text) {
    return text.size() >= 2 && text.front() == text.back() && (text.front() == L'"' || text.front() == L'\'');
}

std::wstring_view Stripped(std::wstring_view text) { return Trim(text, kSpaces); }

std::wstring Line(const IniEntry& entry) {
    const auto& [section, key, value] = entry;
    const bool goodSection = Stripped(section) == section && !Holds(section, L"]");
    const bool goodKey =
        !key.empty() && Stripped(key) == key && !Holds(key, L"=") && key[0] != L';' && key[0] != L'[';
    if (!goodSection || !goodKey || Holds(section, kLineEnds) || Holds(key, kLineEnds) ||
        Holds(value, kLineEnds))
        RefuseText(key);
    // Readers take off outer spaces, and then one pair of quotes.
    const wchar_t* quote = Stripped(value) != value || IsQuoted(value) ? L"\"" : L"";
    return key + L'=' + quote + value + quote + L"\r\n";
}

std::wstring TextOf(std::string_view bytes) {
    if (bytes.starts_with(kUtf16Mark)) {
        std::wstring text(bytes.size() / 2 - 1, L'\0');
        std::memcpy(text.data(), bytes.data() + 2, 2 * text.size());
        return text;
    }
    return bytes.starts_with(kUtf8Mark) ? FromAnsi(bytes.substr(kUtf8Mark.size()), CP_UTF8) : FromAnsi(bytes);
}

std::wstring_view TakeLine(std::wstring_view& text) {
    const std::wstring_view line = text.substr(0, text.find_first_of(kLineEnds));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return Stripped(line);
}

}  // namespace

std::string EncodeIni(const std::vector<IniEntry>& entries) {
    // The section without a name has no header, so it comes first.
    std::vector<std::string> sections(1);
    std::unordered_map<std::wstring_view, size_t, IgnoringCase, IgnoringCase> positions{{L"", 0}};
    for (const IniEntry& entry : entries) {
        const auto [position, isNew] = positions.try_emplace(entry.Section, sections.size());
        if (isNew) sections.push_back(FileText(L'[' + entry.Section + L"]\r\n", entry.Key));
        sections[position->second] += FileText(Line(entry), entry.Key);
    }
    // A first key must not be mistaken for a byte-order mark.
    std::string bytes =
        sections[0].starts_with(kUtf16Mark) || sections[0].starts_with(kUtf8Mark) ? "\r\n" : "";
    for (const std::string& section : sections) bytes += section;
    return bytes;
}

// Of two sections of one name, or two keys of one section, the profile functions find only the first.
std::vector<IniEntry> DecodeIni(std::string_view bytes) {
    const std::wstring text = TextOf(bytes);
    std::vector<IniEntry> entries;
    std::wstring_view section;
    Names sections;
    Names keys;
    bool repeated = false;
    for (std::wstring_view rest = text; !rest.empty();) {
        const std::wstring_view line = TakeLine(rest);
        if (line.starts_with(L'[') && Holds(line, L"]")) {
            section = Stripped(line.substr(1, line.rfind(L']') - 1));
            repeated = !sections.insert(section).second;
            keys = Names();
        } else if (const size_t equals = line.find(L'='); equals != line.npos && !line.starts_with(L';')) {
            const std::wstring_view key = Stripped(line.substr(0, equals));
            std::wstring_view value = Stripped(line.substr(equals + 1));
            if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
            if (repeated || key.empty() || !keys.insert(key).second) continue;
            entries.push_back({std::wstring(section), std::wstring(key), std::wstring(value)});
        }
    }
    std::ranges::stable_partition(entries, [](const IniEntry& entry) { return !entry.Section.empty(); });
    return entries;
}

}  // namespace tolvan
