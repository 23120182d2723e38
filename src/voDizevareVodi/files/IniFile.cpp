#include "voDizevareVodi/files/IniFile.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/KeyIndex.h"
#include "platform/base/Lookahead.h"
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

// Refuses what would read back as something else, and takes all else. A header's name ends at the last "]"
// of its line, so a section may hold brackets anywhere. A key that begins with "[" makes its line a header
// once a "]" follows, in the value too, and one that begins with ";" makes it a comment.
void AppendLine(std::string& bytes, const IniEntry& entry) {
    const auto& [section, key, value] = entry;
    const bool goodSection = Stripped(section) == section;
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

// A line ends at an LF, a CR before none, or the end.
size_t CountLines(std::wstring_view text) {
    size_t count = 1;
    for (size_t at = 0; at < text.size(); ++at)
        count += text[at] == L'\n' || (text[at] == L'\r' && text.substr(at + 1, 1) != L"\n") ? 1 : 0;
    return count;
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

constexpr size_t kNone = SIZE_MAX;

// The first value that one section gives a key. A section's lines come all together, so the newest of a key's
// values is the only one that may be of the same section.
struct Value {
    size_t Section;
    std::wstring_view Text;
    size_t Earlier;  // The value in an earlier section, or kNone.
};

// A key of the file, compared as the system compares keys, with its values, and what an import gives it.
struct Key {
    std::wstring_view first;
    size_t Newest;
    bool Listed = false;
    size_t Visit = 0;  // Of the section that gave it, once listed.
    std::wstring_view Given;
};

// A key that the system lists, where it stands, and its entries.
struct ListedKey {
    size_t Section;
    std::wstring_view Name;
    Key* Entry;
    size_t Value;
};

// A line that gives a key, in the order of the file.
struct KeyLine {
    size_t Section;
    std::wstring_view Key;
    std::wstring_view Value;
    bool Listed;
};

// A section as the profile functions keep it: under its first header.
struct Section {
    std::wstring_view Name;
    size_t LastVisit = SIZE_MAX;
};

// The sections, the unnamed one first, the keys with their values, and the keys that the system lists. One
// flat index finds the keys, as large as the file may need from the start: the standard's hash map chases
// pointers to find, to grow and to die, and small tables grown step by step for each section left the
// system's heap slow for all that came after.
class Listing {
public:
    explicit Listing(std::wstring_view text);
    Listing(const Listing&) = delete;  // The index points into it.
    Listing& operator=(const Listing&) = delete;

    std::vector<Section> Sections = std::vector<Section>(1);
    std::vector<ListedKey> Listed;

    const Value& ValueAt(size_t at) const { return m_Values[at]; }
    // The first value that the section gives the key, or nothing.
    std::wstring_view ValueOf(size_t section, std::wstring_view key) const {
        const Key* known = m_Keys.Find(key);
        size_t at = known ? known->Newest : kNone;
        while (at != kNone && m_Values[at].Section != section) at = m_Values[at].Earlier;
        return at == kNone ? L"" : m_Values[at].Text;
    }

private:
    // Hands on the lines that give keys, in their order, and keeps the sections, from the headers.
    template <class Take>
    void ReadLines(std::wstring_view text, Take&& take);
    // The key's entry, and its value in the section, which its first line there gives.
    std::pair<Key*, size_t> Keep(size_t section, std::wstring_view key, std::wstring_view value);

    std::vector<Key> m_Entries;  // Room for every line from the start, so that none moves.
    KeyIndex<Key> m_Keys;
    std::vector<Value> m_Values;
};

std::pair<Key*, size_t> Listing::Keep(size_t section, std::wstring_view key, std::wstring_view value) {
    Key* known = &m_Entries.emplace_back(key, kNone);
    if (!m_Keys.Insert(*known)) {
        m_Entries.pop_back();
        known = m_Keys.Find(key);
    }
    if (known->Newest == kNone || m_Values[known->Newest].Section != section) {
        m_Values.push_back({section, value, known->Newest});
        known->Newest = m_Values.size() - 1;
    }
    return {known, known->Newest};
}

// In a file of many keys, waiting for a key's index slot costs more than all else, so each slot is asked for
// a few lines before the key is kept.
Listing::Listing(std::wstring_view text) {
    const size_t lines = CountLines(text);
    m_Entries.reserve(lines);
    m_Keys.MakeRoomFor(lines);
    m_Values.reserve(lines);
    Listed.reserve(lines);
    const auto keep = [&](const KeyLine& line) {
        const auto [entry, given] = Keep(line.Section, line.Key, line.Value);
        if (line.Listed) Listed.push_back({line.Section, line.Key, entry, given});
    };
    Lookahead<KeyLine> ahead;
    ReadLines(text, [&](const KeyLine& line) {
        m_Keys.Prefetch(line.Key);
        ahead.Push(line, keep);
    });
    ahead.Finish(keep);
}

// An import through the profile functions visits the sections in the order of their headers, the unnamed part
// before the first header last; a later header of the same name visits the first section again.
template <class Take>
void Listing::ReadLines(std::wstring_view text, Take&& take) {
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
            const auto [position, first] = positions.try_emplace(name, Sections.size());
            if (first) Sections.push_back({name});
            if (!name.empty()) Sections[position->second].LastVisit = visits++;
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
        const size_t keptIn = section;
        const bool lists = equals != line.npos && !key.starts_with(L';');
        // A section whose first key is empty lists none.
        if (lists && key.empty() && !listed) section = kUnread;
        listed = listed || lists;
        take(KeyLine{keptIn, key, value, lists && !key.empty()});
    }
}

}  // namespace

// The system looks a listed key up without its outer spaces, and a key ends with the value of the last visit.
// Where the system lists no section, the unnamed one is read all the same: it is what an export of properties
// without a category writes.
void ParseIni(std::wstring_view text, const std::function<void(const IniEntry&)>& take) {
    Listing listing(text);
    for (const auto& [section, name, key, value] : listing.Listed) {
        const size_t visit = listing.Sections[section].LastVisit;
        if (key->Listed && visit <= key->Visit) continue;
        const std::wstring_view stripped = Stripped(name);
        key->Given = stripped == name ? listing.ValueAt(value).Text : listing.ValueOf(section, stripped);
        key->Listed = true;
        key->Visit = visit;
    }
    // The unnamed section comes last.
    for (const bool named : {true, false}) {
        for (const auto& [section, name, key, value] : listing.Listed) {
            const std::wstring_view sectionName = listing.Sections[section].Name;
            if (sectionName.empty() != named) take({sectionName, name, key->Given});
        }
    }
}

}  // namespace tolvan
