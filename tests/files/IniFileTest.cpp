#include <random>

#include "model/Ini.h"
#include "model/ItemsFixture.h"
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
    EXPECT_EQ(IniRead(path, L"", L"loose", L"none", 256), L"1");
    EXPECT_EQ(IniRead(L"*", L"", L"loose", L"none", 256), L"none");
    EXPECT_EQ(TakeReports(), Texts{L"52 basPropertyList.IniRead"});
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

    for (const std::string& marked : {std::string("\xFF\xFE"
                                                  "d\0=\0\x2D\x4E",
                                                  8),
                                      std::string("\xEF\xBB\xBF"
                                                  "d=\xE4\xB8\xAD")}) {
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

TEST(IniCodec, RefusesWhatWouldReadBackAsSomethingElse) {
    const IniEntry entries[] = {{L"s", L"k", L"a\nb"}, {L"s", L"k=", L""},  {L"s", L" k", L""},
                                {L"s", L";k", L""},    {L"s", L"[k]", L""}, {L"s", L"", L""},
                                {L"s]", L"k", L""},    {L"s ", L"k", L""},  {L"s", L"k", L"\u4E2D"}};
    for (const IniEntry& entry : entries)
        EXPECT_TRUE(Attempt([&] { Encoded(entry); }))
            << std::wstring(entry.Section) << std::wstring(entry.Key);
}

TEST(IniCodec, TakesAnyBytesAndReadsBackWhateverItWrites) {
    std::mt19937 random(1);
    const std::string alphabet = "[]=;\"' \t\r\nab\xFF\xFE";
    int written = 0;
    for (int round = 0; round < 100'000; ++round) {
        std::string bytes = "; note\r\n[s]\r\nk = 'v'\r\n";
        for (size_t changes = 1 + random() % 6; changes > 0; --changes)
            bytes[random() % bytes.size()] = alphabet[random() % alphabet.size()];
        bytes.resize(bytes.size() - random() % 4);
        const std::wstring text = IniText(bytes);
        for (const IniEntry& entry : ParseIni(text)) {
            if (Attempt([&] { bytes = Encoded(entry); })) continue;
            ++written;
            ASSERT_EQ(ParseIni(IniText(bytes)), std::vector{entry}) << bytes;
        }
    }
    EXPECT_GT(written, 10'000);
}

}  // namespace
}  // namespace tolvan
