#include "voDizevareVodi/files/IniFile.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "voDizevareVodi/files/Bytes.h"

namespace tolvan {
namespace {

constexpr std::wstring_view kSpaces = L" \t\v\f\x1A";
constexpr std::wstring_view kLineEnds(L"\r\n\0", 3);
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The standard's member of that name makes a library call for every character.
size_t FindFirstOf(std::wstring_view text, std::wstring_view anyOf) {
    return std::ranges::find_first_of(text, anyOf) - text.begin();
}

bool Holds(std::wstring_view text, std::wstring_view anyOf) {
    return FindFirstOf(text, anyOf) != text.size();
}

bool IsQuoted(std::wstring_view text) {
    return text.size() >= 2 && text.front() == text.back() && (text.front() == L'"' || text.front() == L'\'');
}

std::wstring_view Stripped(std::wstring_view text) { return Trim(text, kSpaces); }

void AppendLine(std::string& bytes, const IniEntry& entry) {
    const auto& [section, key, value] = entry;
    const bool goodSection = Stripped(section) == section && !Holds(section, L"]");
    const bool goodKey =
        !key.empty() && Stripped(key) == key && !Holds(key, L"=") && key[0] != L';' && key[0] != L'[';
    if (!goodSection || !goodKey || Holds(section, kLineEnds) || Holds(key, kLineEnds) ||
        Holds(value, kLineEnds))
        RefuseText(key);
    // Readers take off outer spaces, and then one pair of quotes.
    const std::string_view quote = Stripped(value) != value || IsQuoted(value) ? "\"" : "";
    bytes.append(FileText(key, key)).append("=");
    bytes.append(quote).append(FileText(value, key)).append(quote).append("\r\n");
}

std::wstring_view TakeLine(std::wstring_view& text) {
    const std::wstring_view line = text.substr(0, FindFirstOf(text, kLineEnds));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return Stripped(line);
}

}  // namespace

void IniWriter::Write(const IniEntry& entry) {
    m_Keys.RequireNew(entry.Key);
    auto position = m_Positions.find(entry.Section);
    if (position == m_Positions.end()) {
        m_Sections.push_back('[' + FileText(entry.Section, entry.Key) + "]\r\n");
        position = m_Positions.emplace(entry.Section, m_Sections.size() - 1).first;
    }
    AppendLine(m_Sections[position->second], entry);
}

std::string IniWriter::Bytes() const {
    // A first key must not be mistaken for a byte-order mark.
    std::string bytes =
        m_Sections[0].starts_with(kUtf16Mark) || m_Sections[0].starts_with(kUtf8Mark) ? "\r\n" : "";
    for (const std::string& section : m_Sections) bytes += section;
    return bytes;
}

std::wstring IniText(std::string_view bytes) {
    if (bytes.starts_with(kUtf16Mark)) {
        std::wstring text(bytes.size() / 2 - 1, L'\0');
        std::memcpy(text.data(), bytes.data() + 2, 2 * text.size());
        return text;
    }
    return bytes.starts_with(kUtf8Mark) ? FromAnsi(bytes.substr(kUtf8Mark.size()), CP_UTF8) : FromAnsi(bytes);
}

// Of two sections of one name, or two keys of one section, the profile functions find only the first.
std::vector<IniEntry> ParseIni(std::wstring_view text) {
    std::vector<IniEntry> entries;
    std::wstring_view section;
    KeySet sections;
    std::optional<KeySet> keys(std::in_place);
    bool repeated = false;
    for (std::wstring_view rest = text; !rest.empty();) {
        const std::wstring_view line = TakeLine(rest);
        if (line.starts_with(L'[') && Holds(line, L"]")) {
            section = Stripped(line.substr(1, line.rfind(L']') - 1));
            repeated = !sections.Insert(section);
            keys.emplace();
        } else if (const size_t equals = line.find(L'='); equals != line.npos && !line.starts_with(L';')) {
            const std::wstring_view key = Stripped(line.substr(0, equals));
            std::wstring_view value = Stripped(line.substr(equals + 1));
            if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
            if (!repeated && !key.empty() && keys->Insert(key)) entries.push_back({section, key, value});
        }
    }
    std::ranges::stable_partition(entries, [](const IniEntry& entry) { return !entry.Section.empty(); });
    return entries;
}

}  // namespace tolvan
