#include "voDizevareVodi/files/IniFile.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/KeyIndex.h"
#include "voDizevareVodi/files/Bytes.h"

namespace tolvan {
namespace {

constexpr std::wstring_view kSpaces = L" \t\v\f\x1A";
constexpr std::wstring_view kLineEnds = L"\r\n";
constexpr std::wstring_view kBlanks = L" \t\v\f\x1A\r\n";
// What ends a line, or the text that the profile functions hand out.
constexpr std::wstring_view kEnds(L"\r\n\0", 3);
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kMarks[] = {kUtf16Mark, kUtf16BigMark, kUtf8Mark};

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

// The profile functions hand out names and values up to a NUL.
std::wstring_view Named(std::wstring_view text) { return text.substr(0, text.find(L'\0')); }

void AppendLine(std::string& bytes, const IniEntry& entry) {
    const auto& [section, key, value] = entry;
    const bool goodSection = Stripped(section) == section && !Holds(section, L"]");
    const bool goodKey =
        !key.empty() && Stripped(key) == key && !Holds(key, L"=") && key[0] != L';' && key[0] != L'[';
    if (!goodSection || !goodKey || Holds(section, kEnds) || Holds(key, kEnds) || Holds(value, kEnds))
        RefuseText(key);
    // Readers take off outer spaces, and then one pair of quotes.
    const std::string_view quote = Stripped(value) != value || IsQuoted(value) ? "\"" : "";
    bytes.append(FileText(key, key)).append("=");
    bytes.append(quote).append(FileText(value, key)).append(quote).append("\r\n");
}

// The system passes over every space and line end after a line, so only the first line can be blank.
std::wstring_view TakeLine(std::wstring_view& text) {
    const std::wstring_view line = text.substr(0, FindFirstOf(text, kLineEnds));
    text.remove_prefix(line.size());
    while (!text.empty() && Holds(text.substr(0, 1), kBlanks)) text.remove_prefix(1);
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
    const std::string& first = m_Sections[0];
    std::string bytes =
        std::ranges::any_of(kMarks, [&](auto mark) { return first.starts_with(mark); }) ? "\r\n" : "";
    for (const std::string& section : m_Sections) bytes += section;
    return bytes;
}

// The system reads an odd byte at the end as the low half of a character, whose other half it takes from
// beyond the end: here that is zero.
std::wstring IniText(std::string_view bytes) {
    const bool little = bytes.starts_with(kUtf16Mark);
    if (little || bytes.starts_with(kUtf16BigMark)) {
        bytes.remove_prefix(kUtf16Mark.size());
        const auto byte = [&](size_t at) {
            return static_cast<wchar_t>(static_cast<unsigned char>(bytes[at]));
        };
        std::wstring text((bytes.size() + 1) / 2, L'\0');
        for (size_t at = 0; at + 1 < bytes.size(); at += 2)
            text[at / 2] = little ? byte(at) | byte(at + 1) << 8 : byte(at) << 8 | byte(at + 1);
        if (bytes.size() % 2 != 0) text.back() = byte(bytes.size() - 1);
        return text;
    }
    return bytes.starts_with(kUtf8Mark) ? FromAnsi(bytes.substr(kUtf8Mark.size()), CP_UTF8) : FromAnsi(bytes);
}

namespace {

// A line that gives a key a value. Flat indexes find lines and keys: the standard's hash map chases pointers
// to find, to grow and to die, which made 100,000 keys cost far more than ten times as much as 10,000.
struct Line {
    std::wstring_view first;  // The key.
    size_t Section;
    std::wstring_view Value;
};

// A section as the profile functions keep it: under its first header, with the value of each key's first
// line.
struct Section {
    std::wstring_view Name;
    size_t LastVisit = SIZE_MAX;
    size_t Lines = 0;
    KeyIndex<Line> Values;
};

// The sections, the unnamed one first, their lines, and the keys that the system lists, each with its
// section.
struct Listing {
    std::vector<Section> Sections = std::vector<Section>(1);
    std::vector<Line> Lines;
    std::vector<std::pair<size_t, std::wstring_view>> Keys;
};

// Once all lines are there, so that none moves. Each index is made as large as it needs at once: growing
// thousands of small ones step by step made the system's heap slow for all that came after.
void IndexLines(Listing& listing) {
    for (Section& section : listing.Sections) section.Values.MakeRoomFor(section.Lines);
    for (Line& line : listing.Lines) listing.Sections[line.Section].Values.Insert(line);  // The first wins.
}

// An import through the profile functions visits the sections in the order of their headers, the unnamed part
// before the first header last; a later header of the same name visits the first section again.
Listing List(std::wstring_view text) {
    Listing listing;
    std::unordered_map<std::wstring_view, size_t, IgnoringCase, IgnoringCase> positions{{L"", 0}};
    constexpr size_t kUnread = SIZE_MAX;
    size_t section = 0;
    bool listed = false;  // Whether the section has listed a key.
    bool afterUnnamed = false;
    size_t visits = 0;
    for (std::wstring_view rest = text; !rest.empty();) {
        const std::wstring_view line = TakeLine(rest);
        if (line.starts_with(L'[') && Holds(line, L"]")) {
            const std::wstring_view name = Named(Stripped(line.substr(1, line.rfind(L']') - 1)));
            const auto [position, first] = positions.try_emplace(name, listing.Sections.size());
            if (first) listing.Sections.push_back({name});
            if (!name.empty()) listing.Sections[position->second].LastVisit = visits++;
            section = first && !name.empty() ? position->second : kUnread;
            listed = afterUnnamed = false;
            continue;
        }
        if (section == kUnread) continue;
        const size_t equals = line.find(L'=');
        const std::wstring_view name = Stripped(line.substr(0, equals));
        // The system keeps no line without a name after a key whose name is empty up to its NUL.
        if (name.empty() && afterUnnamed) continue;
        const std::wstring_view key = Named(name);
        afterUnnamed = key.empty();
        std::wstring_view value = equals == line.npos ? L"" : Named(Stripped(line.substr(equals + 1)));
        if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
        listing.Lines.push_back({key, section, value});
        ++listing.Sections[section].Lines;
        if (equals == line.npos || key.starts_with(L';')) continue;
        // A section whose first key is empty lists none.
        if (key.empty() && !listed) section = kUnread;
        listed = true;
        if (!key.empty()) listing.Keys.emplace_back(section, key);
    }
    IndexLines(listing);
    return listing;
}

// A listed key's value, and the visit that gave it.
struct Visited {
    std::wstring_view first;  // The key.
    size_t Visit;
    std::wstring_view Value;
};

}  // namespace

// The system looks a listed key up without its outer spaces, and a key ends with the value of the last visit.
std::vector<IniEntry> ParseIni(std::wstring_view text) {
    const Listing listing = List(text);
    const auto& [sections, lines, keys] = listing;
    if (sections.size() == 1) return {};  // The system lists no section.

    std::vector<Visited> visits;  // Room for every key at once, so that none moves.
    visits.reserve(keys.size());
    KeyIndex<Visited> values;
    values.MakeRoomFor(keys.size());
    std::vector<const Visited*> valueOf;
    valueOf.reserve(keys.size());
    for (const auto& [position, key] : keys) {
        const Section& section = sections[position];
        const Line* line = section.Values.Find(Stripped(key));
        Visited& visit = visits.emplace_back(key, section.LastVisit, line ? line->Value : L"");
        if (values.Insert(visit)) {
            valueOf.push_back(&visit);
            continue;
        }
        Visited& known = *values.Find(key);
        if (visit.Visit > known.Visit)
            std::tie(known.Visit, known.Value) = std::tie(visit.Visit, visit.Value);
        visits.pop_back();
        valueOf.push_back(&known);
    }
    // The unnamed section comes last.
    std::vector<IniEntry> entries;
    entries.reserve(keys.size());
    for (const bool named : {true, false}) {
        for (size_t at = 0; at < keys.size(); ++at) {
            const std::wstring_view section = sections[keys[at].first].Name;
            if (section.empty() != named) entries.push_back({section, keys[at].second, valueOf[at]->Value});
        }
    }
    return entries;
}

}  // namespace tolvan
