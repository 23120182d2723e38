#include <array>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "model/ItemsFixture.h"
#include "platform/base/Ini.h"
#include "support/TempFolder.h"
#include "voDizevareVodi/files/IniFile.h"
#include "voDizevareVodi/files/ItemFiles.h"

namespace tolvan {
namespace {

class IniFileTest : public ItemsFixture {
protected:
    Items& All() const { return *items.Get(); }
    std::wstring ValueOf(const std::wstring& key) const {
        return properties.Child(L"Item", key).Text(L"Value");
    }

    TempFolder folder;
    const std::wstring path = folder.Path(L"a.ini");
};

TEST_F(IniFileTest, HasOneSectionForEachCategory) {
    properties.Do(L"Add", L"loose", L"", 1);
    ExportIni(All(), path);
    EXPECT_EQ(folder.Read(L"a.ini"), "[Category]\r\nloose=1\r\n");

    AddCategories({L"one", L"two"});
    AddProperty(L"a", L"two");
    AddProperty(L"b", L"one");
    AddProperty(L"c", L"two").Put(L"Value", true);
    ExportIni(All(), path);
    EXPECT_EQ(folder.Read(L"a.ini"), "loose=1\r\n[two]\r\na=\r\nc=True\r\n[one]\r\nb=\r\n");
    // Under the key that its category was added with, whatever the property named it by or the Key reads now.
    categories.Child(L"Item", L"one").Put(L"Key", L"uno");
    AddProperty(L"d", L"ONE");
    ExportIni(All(), path);
    EXPECT_EQ(folder.Read(L"a.ini"), "loose=1\r\n[two]\r\na=\r\nc=True\r\n[one]\r\nb=\r\nd=\r\n");
    EXPECT_EQ(IniRead(path, L"", L"loose", L"none", 256), L"1");
    EXPECT_EQ(IniRead(L"*", L"", L"loose", L"none", 256), L"none");
    EXPECT_EQ(TakeReports(), Texts{L"52 basPropertyList.IniRead"});
}

// With categories, a property in none stands before the first header, and may be all that the file holds.
TEST_F(IniFileTest, PropertiesWithoutACategoryComeBackBesideCategories) {
    AddCategories({L"Layout"});
    properties.Do(L"Add", L"size", L"Size", L"10");
    ExportIni(All(), path);
    EXPECT_EQ(folder.Read(L"a.ini"), "size=10\r\n");
    properties.Child(L"Item", L"size").Put(L"Value", L"20");
    ASSERT_TRUE(ImportIni(All(), path));
    EXPECT_EQ(ValueOf(L"size"), L"10");
    properties.Do(L"Clear");
    ASSERT_TRUE(ImportIni(All(), path));
    ASSERT_EQ(Lists(), L"size / size / Layout:");
    EXPECT_EQ(ValueOf(L"size"), L"10");
}

TEST_F(IniFileTest, ValuesReadBackUnchangedByUsAndByTheSystem) {
    const Texts values{L" padded\t", L"\"quoted\"",          L"'single'", L"\"", L"a=b;c",
                       L"Größe",     std::wstring(300, L'x')};
    for (size_t i = 0; i < values.size(); ++i) properties.Do(L"Add", std::to_wstring(i), L"", values[i]);
    ExportIni(All(), path);
    properties.Do(L"Clear");
    ASSERT_TRUE(ImportIni(All(), path));
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(ValueOf(std::to_wstring(i)), values[i]);
        EXPECT_EQ(IniRead(path, L"Category", std::to_wstring(i).c_str(), L"none", 1000), values[i]);
    }
}

TEST_F(IniFileTest, ImportsWhatTheSystemWrote) {
    EXPECT_FALSE(ImportIni(All(), path));
    IniWrite(path, L"one", L"known", L"1");
    IniWrite(path, L"one", L"vetoed", L"2");
    IniWrite(path, L"two", L"KNOWN", L"3");
    IniWrite(path, L"two", L"new", L"ä");
    AddProperty(L"known");
    beforeAdded = [](const Scripted& item) { return item.Text(L"Name") == L"vetoed"; };
    ASSERT_TRUE(ImportIni(All(), path));
    EXPECT_EQ(Lists(), L"known new / known new /");
    EXPECT_EQ(ValueOf(L"known") + ValueOf(L"new"), L"3ä");
}

TEST_F(IniFileTest, ImportsHandWrittenFilesAsTheSystemReadsThem) {
    folder.Write(L"a.ini", "a=loose\n[s]\n a = 1 \n;b=2\nA=3\nbare\n[S]\nc=4\n[t]\rd='5'");
    ASSERT_TRUE(ImportIni(All(), path));
    EXPECT_EQ(Lists(), L"a d / a d /");
    EXPECT_EQ(ValueOf(L"a") + ValueOf(L"d"), L"loose5");

    using namespace std::string_literals;
    for (const std::string& marked :
         {"\xFF\xFE[\0s\0]\0\n\0d\0=\0\x2D\x4E"s, "\xFE\xFF\0[\0s\0]\0\n\0d\0=\x4E\x2D"s,
          "\xEF\xBB\xBF[s]\nd=\xE4\xB8\xAD"s}) {
        properties.Do(L"Clear");
        ImportIni(All(), folder.Write(L"marked.ini", marked));
        EXPECT_EQ(ValueOf(L"d"), L"\u4E2D");
    }
}

std::string Encoded(const IniEntry& entry) {
    IniWriter writer;
    writer.Write(entry);
    return writer.Bytes();
}

TEST_F(IniFileTest, RefusesExactlyWhatWouldReadBackAsSomethingElse) {
    using namespace std::string_view_literals;
    const struct {
        IniEntry entry;
        bool taken;
    } cases[] = {
        // A section: outer blanks and line ends are refused; brackets and semicolons anywhere are taken.
        {{L"s ", L"k", L""}, false},
        {{L"\ts", L"k", L""}, false},
        {{L"a\nb", L"k", L""}, false},
        {{L"a\rb", L"k", L""}, false},
        {{L"a\0b"sv, L"k", L""}, false},
        {{L"s]", L"k", L""}, true},
        {{L"]", L"k", L""}, true},
        {{L"[s]", L"k", L""}, true},
        {{L"a] [b", L"k", L""}, true},
        {{L";s", L"k", L""}, true},
        {{L"a b", L"k", L""}, true},
        // A key: empty, outer blanks, line ends, "=", and a first ";" or "[" are refused.
        {{L"s", L"", L""}, false},
        {{L"s", L" k", L""}, false},
        {{L"s", L"k\t", L""}, false},
        {{L"s", L"k\n", L""}, false},
        {{L"s", L"k=", L""}, false},
        {{L"s", L";k", L""}, false},
        {{L"s", L"[k]", L""}, false},
        {{L"s", L"[k", L"]"}, false},
        {{L"s", L"k;", L""}, true},
        {{L"s", L"]k[", L""}, true},
        {{L"s", L"k [x]", L""}, true},
        {{L"s", L"\"k\"", L""}, true},
        // A value: line ends are refused, and what the code page lacks.
        {{L"s", L"k", L"a\nb"}, false},
        {{L"s", L"k", L"\u4E2D"}, false},
        {{L"s", L"k", L"[x] ;y"}, true},
    };
    for (const auto& [entry, taken] : cases) {
        const std::wstring section(entry.Section), key(entry.Key);
        std::string bytes;
        EXPECT_EQ(!Attempt([&] { bytes = Encoded(entry); }), taken) << testing::PrintToString(bytes);
        if (!taken) continue;
        const std::wstring text = IniText(bytes);
        std::vector<IniEntry> entries;
        ParseIni(text, [&](const IniEntry& found) { entries.push_back(found); });
        EXPECT_EQ(entries, std::vector{entry}) << bytes;
        folder.Write(L"a.ini", bytes);
        EXPECT_EQ(IniRead(path, nullptr, nullptr, L"", 32767), section + L'\0') << bytes;
        EXPECT_EQ(IniRead(path, section.c_str(), nullptr, L"", 32767), key + L'\0') << bytes;
        EXPECT_EQ(IniRead(path, section.c_str(), key.c_str(), L"", 32767), entry.Value) << bytes;
    }
}

using Found = std::vector<std::array<std::wstring, 3>>;

Found Owned(const std::vector<IniEntry>& entries) {
    Found found;
    for (const auto& [section, key, value] : entries)
        found.push_back({std::wstring(section), std::wstring(key), std::wstring(value)});
    return found;
}

// What an import through the system's functions ends with: its sections in their order, the unnamed one
// last, each visited once, and every key with the value of the section that was visited last.
Found ReadBySystem(const std::wstring& path) {
    Found found;
    std::unordered_set<std::wstring, IgnoringCase, IgnoringCase> visited;
    std::unordered_map<std::wstring, std::wstring, IgnoringCase, IgnoringCase> values;
    // Splitting the list at its NULs leaves the unnamed section last. A file without named sections lists
    // none, and the unnamed one is read all the same.
    std::vector<std::wstring> sections = Split(IniRead(path, nullptr, nullptr, L"", 32767), L'\0');
    if (sections.empty()) sections.emplace_back();
    for (const std::wstring& section : sections) {
        const bool first = visited.insert(section).second;
        for (const std::wstring& key : Split(IniRead(path, section.c_str(), nullptr, L"", 32767), L'\0')) {
            if (key.empty()) continue;
            values[key] = IniRead(path, section.c_str(), key.c_str(), L"", 32767);
            if (first) found.push_back({{section, key}});
        }
    }
    for (auto& entry : found) entry[2] = values[entry[1]];
    return found;
}

TEST_F(IniFileTest, ReadsDamagedFilesAsTheSystemDoesAndWritesWhatTheSystemReadsBack) {
    int encoded = 0;
    const auto check = [&](const std::string& bytes) {
        // The system takes the other half of an odd byte after a UTF-16 mark from beyond its buffer.
        std::string even = bytes;
        if (bytes.size() % 2 != 0 && bytes.starts_with("\xFF\xFE")) even += '\0';
        if (bytes.size() % 2 != 0 && bytes.starts_with("\xFE\xFF")) even.insert(even.size() - 1, 1, '\0');
        const std::wstring text = IniText(bytes);
        std::vector<IniEntry> entries;
        ParseIni(text, [&](const IniEntry& entry) { entries.push_back(entry); });
        ASSERT_EQ(Owned(entries), ReadBySystem(folder.Write(L"a.ini", even)))
            << testing::PrintToString(bytes);
        for (const IniEntry& entry : entries) {
            std::string written;
            if (Attempt([&] { written = Encoded(entry); })) continue;
            ++encoded;
            const std::wstring path = folder.Write(L"b.ini", written);
            const std::wstring section(entry.Section), key(entry.Key);
            ASSERT_EQ(IniRead(path, section.c_str(), nullptr, L"", 32767), key + L'\0') << written;
            ASSERT_EQ(IniRead(path, section.c_str(), key.c_str(), L"", 32767), entry.Value) << written;
        }
    };

    using namespace std::string_literals;
    // A repeated header visits the first section again, keys under "[]" are never read, the keys before the
    // first header are read also without a named section, a NUL ends a name or a value but not its line, a
    // bare CR ends a line, and an odd byte after a UTF-16 mark is a character.
    for (const std::string& bytes :
         {"[a]\r\nk=1\r\n[b]\r\nk=2\r\n[A]\r\nm=3\r\n"s, "k=0\r\n[]\r\nk=1\r\n[b]\r\nj=2\r\n"s,
          "k=0\r\nj=1\r\n"s, "k=0\r\n[]\r\nk=1\r\n"s, "[a]\r\nk=1\0z=2\r\n[b\0x]\r\nj=3\r\n"s,
          "[a]\r\nk=1\rm=2\r\n"s, "\xFF\xFE[\0a\0]\0\n\0k\0=\0\x31"s, "\xFE\xFF\0[\0a\0]\0\n\0k\0=\x31"s}) {
        check(bytes);
        if (HasFatalFailure()) return;
    }

    std::mt19937 random(1);
    const std::string alphabet(
        "[]=;\"' \t\r\n\0\x1A\xA0"
        "ab\xFF\xFE",
        17);
    const std::string marks[] = {"", "", "", "\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"};
    for (int round = 0; round < 10'000 && !HasFatalFailure(); ++round) {
        std::string bytes = "; note\r\nk=u\r\n[s]\r\nk = 'v'\r\n[t]\r\nk=w\r\n[S]\r\nj=x\r\n[]\r\ni=y\r\n";
        for (size_t changes = 1 + random() % 6; changes > 0; --changes) {
            const size_t at = random() % bytes.size();
            const char byte = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0: bytes[at] = byte; break;
                case 1: bytes.insert(at, 1, byte); break;
                default: bytes.erase(at, 1);
            }
        }
        const std::string& mark = marks[random() % std::size(marks)];
        if (mark.size() == 2) {
            std::string wide;
            for (char byte : bytes) wide += mark[0] == '\xFF' ? std::string{byte, 0} : std::string{0, byte};
            bytes = wide.substr(0, wide.size() - random() % 2);
        }
        check(mark + bytes);
    }
    EXPECT_GT(encoded, 2'000);
}

}  // namespace
}  // namespace tolvan
