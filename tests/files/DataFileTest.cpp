#include <cmath>
#include <cstring>
#include <functional>
#include <random>

#include "model/ItemsFixture.h"
#include "platform/com/DynamicObject.h"
#include "support/Library.h"
#include "support/TempFolder.h"
#include "support/ValueWithoutText.h"
#include "voDizevareVodi/files/ItemFiles.h"

namespace tolvan {
namespace {

using namespace std::string_literals;

std::string Int(int number) { return {static_cast<char>(number), '\0', '\0', '\0'}; }
std::string Text(const std::string& text) { return Int(static_cast<int>(text.size())) + text; }

const std::string kHeader = "TolvanPropertyList-Data\1\0"s;
const std::string kYes = "\xFF\xFF";
const std::string kNo = "\0\0"s;

const std::string kFullFile = kHeader + kNo + Int(1) + Text("c") +
                              Text(
                                  "Gr\xF6\xDF"
                                  "e") +
                              kNo + kYes + Text("k|") +  //
                              Int(1) + Text("k") + Text("True") + Text("Name") + Text("0") + Text("Help") +
                              Text("7") + Text("c") + Text("") + Text("") + Text("") + Text("") + Text("") +
                              Text("0|False|-1|True") + Text("") + Text("") + "\2\0"s + kYes + kYes;

const std::string kValuesFile = kHeader + kYes + Int(1) + Int(1) + Text("k") + Text("True");

std::string LegacyRecord(const std::string& name, char type) {
    return Text(name) + Text("My Group") + type + '\0' + Text("1") + Text("Help") + kYes + Text("") +
           Text("tag") + Text("42");
}

const std::string kLegacyFile = Int(2) + LegacyRecord("Line Width", 2) + LegacyRecord("Other", 9);

std::string PlainProperty(const std::string& key, const std::string& category) {
    std::string record = Text(key) + Text("") + Text(key) + Text("") + Text("") + Text("") + Text(category);
    for (int field = 0; field < 8; ++field) record += Text("");  // The format and the extended parameters.
    return record + kNo + kYes + kYes;
}

class DataFileTest : public ItemsFixture {
protected:
    Items& All() const { return *items.Get(); }
    std::string Saved(bool valuesOnly) const {
        SaveDataFile(All(), folder.Path(L"saved"), valuesOnly);
        return folder.Read(L"saved");
    }
    Failure Refused(std::string_view bytes, bool valuesOnly = false) const {
        return Attempt([&] { LoadDataFile(All(), bytes, valuesOnly); }).value_or(Failure(0, {}));
    }
    long Refusal(std::string_view bytes) const { return Refused(bytes).Number; }

    TempFolder folder;
};

TEST_F(DataFileTest, IsWrittenByteForByte) {
    EXPECT_EQ(Saved(false), kHeader + kNo + Int(0) + Int(0));
    categories.Do(L"Add", L"c", L"Größe", false);
    properties.Child(L"Add", L"k", L"Name", true, 0, cActionBoolean, L"c", L"Help").Put(L"Tag", 7);
    EXPECT_EQ(Saved(false), kFullFile);
    EXPECT_EQ(Saved(true), kValuesFile);
    EXPECT_EQ(folder.FileCount(), 1U);
}

TEST_F(DataFileTest, ComesBackAsItWasSavedWithoutEvents) {
    ASSERT_TRUE(ReadDataFile(All(), folder.Write(L"full", kFullFile), false));
    EXPECT_EQ(Lists(), L"k / k / c:k|");
    EXPECT_EQ(properties.Child(L"Item", L"k").Text(L"Value"), L"True");
    EXPECT_TRUE(properties.Child(L"Item", L"k").Do(L"ExtendedParams", cExFilter).IsText())
        << "a file holds every parameter as a text, empty or not";
    EXPECT_EQ(Saved(false), kFullFile);
    EXPECT_EQ(TakeEvents(), Texts{});

    ASSERT_TRUE(ReadDataFile(All(), folder.Path(L"full"), true));
    EXPECT_EQ(Lists(), L"k / k /");
    EXPECT_EQ(properties.Child(L"Item", 1).Text(L"Name"), L"");
    for (const wchar_t* field : {L"Default", L"Category"}) {
        EXPECT_TRUE(properties.Child(L"Item", 1).Get(field).IsEmpty())
            << field << " is not in a file of values";
    }
    EXPECT_FALSE(properties.Child(L"Item", 1).Flag(L"Enabled"));
    EXPECT_FALSE(ReadDataFile(All(), folder.Path(L"f*"), false));
}

// The grid lists an item under the key that it was added or read with; a file names it by its Key, in its
// own record and wherever another item names it. The second round renames members that a file gave.
TEST_F(DataFileTest, AKeyChangedInTheGridIsTheItemsKeyInTheFile) {
    AddCategories({L"c", L"d"});
    AddProperty(L"a", L"c");
    AddProperty(L"b", L"d");
    for (const auto& [property, category] : {std::pair{L"a", L"d"}, {L"a2", L"d2"}}) {
        properties.Child(L"Item", property).Put(L"Key", std::wstring(property) + L'2');
        categories.Child(L"Item", category).Put(L"Key", std::wstring(category) + L'2');
        ASSERT_TRUE(ReadDataFile(All(), folder.Write(L"saved", Saved(false)), false));
    }
    EXPECT_EQ(Lists(), L"a22 b / a22 b / c:a22| d22:b|");
    EXPECT_EQ(properties.Child(L"Item", L"b").Text(L"Category"), L"d22");
}

TEST_F(DataFileTest, ALegacyFileGoesThroughTheAddEvents) {
    beforeAdded = [](const Scripted& item) { return item.Text(L"Name") == L"Other"; };
    LoadDataFile(All(), kLegacyFile, false);
    EXPECT_EQ(Lists(), L"key_LineWidth / key_LineWidth / key_MyGroup:key_LineWidth|");
    EXPECT_EQ(TakeEvents(), (Texts{L"BeforePropertyAdded key_LineWidth", L"PropertyAdded key_LineWidth",
                                   L"BeforeCategoryAdded key_MyGroup", L"CategoryAdded key_MyGroup",
                                   L"BeforePropertyAdded key_Other"}));
    const Scripted width = properties.Child(L"Item", 1);
    EXPECT_EQ(width.Number(L"Action"), cActionNumber);
    EXPECT_EQ(width.Text(L"ExtendedParams", cExValidity), L">=0 and <=255");
    EXPECT_EQ(width.Text(L"Value") + width.Text(L"Default") + width.Text(L"Tag"), L"421tag");
}

TEST_F(DataFileTest, ABadFileIsRefusedWhole) {
    AddProperty(L"old");
    const std::string twice = Text("k") + Text("1") + Text("K") + Text("2");
    EXPECT_EQ(Refusal("TolvanPropertyList-Data\2\0"s + kNo + Int(0) + Int(0)), 321);
    EXPECT_EQ(Refusal(kHeader + kNo + kYes + kYes), 321);
    EXPECT_EQ(Refusal(kHeader + kYes + Int(0) + "\xFF\xFF\xFF\x7F"), 62);
    EXPECT_EQ(Refusal(kHeader + kYes + Int(0) + Int(2) + twice), 457);
    EXPECT_EQ(Refusal(Int(2) + LegacyRecord("a b", 0) + LegacyRecord("ab", 0)), 457);
    for (const std::string& longer :
         {kFullFile + '\0', kValuesFile + "\1\0\0\0", kLegacyFile + 'x', Int(0) + Int(0)})
        EXPECT_EQ(Refusal(longer), 321);
    for (const std::string& good : {kFullFile, kValuesFile, kLegacyFile}) {
        for (size_t size = 0; size < good.size(); ++size)
            EXPECT_EQ(Refusal(good.substr(0, size)), 62) << size;
        EXPECT_FALSE(ReadDataFile(All(), folder.Write(L"cut", good.substr(0, good.size() - 1)), false));
    }
    EXPECT_EQ(TakeReports(), (Texts{L"62 voDizevareVodi.PropertiesRead", L"62 voDizevareVodi.PropertiesRead",
                                    L"62 voDizevareVodi.PropertiesReadOld"}));
    EXPECT_EQ(Lists(), L"old / old /");
}

TEST_F(DataFileTest, AnEmptyLegacyFileIsFourZeros) {
    AddProperty(L"old");
    ASSERT_TRUE(ReadDataFile(All(), folder.Write(L"empty", Int(0)), false));
    EXPECT_EQ(Lists(), L"/ /");
}

TEST_F(DataFileTest, RefusesAKeyThatNoSaveWouldTakeAgain) {
    const Scripted property = AddProperty(L"a|b");
    ASSERT_TRUE(ReadDataFile(All(), folder.Write(L"loose", Saved(false)), false));
    EXPECT_EQ(Lists(), L"a|b / a|b /");

    const std::string inCategory = kHeader + kNo + Int(1) + Text("c") + Text("") + kNo + kYes + Text("a|b|") +
                                   Int(1) + PlainProperty("a|b", "C");
    const Failure read = Refused(inCategory);
    EXPECT_EQ(read.Number, 5);
    EXPECT_EQ(read.Description, L"The file cannot hold a text of \"a|b\"");
    EXPECT_EQ(Refused(inCategory, true).Number, 0);

    // Saving it from the grid fails alike, whether the key joined the category or only names it.
    categories.Do(L"Add", L"c");
    items->PropertyCollection().Find(L"a|b")->KeepCategory(L"c");
    for (const bool joined : {false, true}) {
        if (joined) property.Put(L"Category", L"c");
        const Failure saved =
            Attempt([&] { SaveDataFile(All(), folder.Path(L"saved"), false); }).value_or(Failure(0, {}));
        EXPECT_EQ(saved.Number, read.Number);
        EXPECT_EQ(saved.Description, read.Description);
    }
    EXPECT_EQ(Refused(Int(1) + LegacyRecord("a|b", 0)).Description,
              L"The file cannot hold a text of \"key_a|b\"");
}

// Overwrites, inserts and deletes bytes, cuts the file short, or sets four bytes to a count or a length.
std::string Mutated(std::string bytes, std::mt19937& random) {
    for (size_t changes = 1 + random() % 3; changes > 0 && !bytes.empty(); --changes) {
        const size_t at = random() % bytes.size();
        const auto left = static_cast<std::int32_t>(bytes.size() - at);
        const std::int32_t numbers[] = {0, 1, 2, -1, left - 4, left - 3, INT32_MAX};
        std::string number(4, '\0');
        std::memcpy(number.data(), &numbers[random() % std::size(numbers)], 4);
        switch (random() % 5) {
            case 0: bytes[at] = static_cast<char>(random()); break;
            case 1: bytes.insert(at, 1, static_cast<char>(random())); break;
            case 2: bytes.erase(at, 1); break;
            case 3: bytes.resize(at); break;
            default: bytes.replace(at, 4, number);
        }
    }
    return bytes;
}

const std::string kGoodFiles[] = {kFullFile, kValuesFile, kLegacyFile};

// What is read can be saved again.
TEST_F(DataFileTest, NoMutationCrashesAndNoRefusedOneChangesTheItems) {
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 100'000; ++round) {
        const std::string bytes = Mutated(kGoodFiles[round % 3], random);
        const auto revision = items->Revision();
        if (Refused(bytes, random() % 2 == 0).Number != 0) {
            ++refused;
            ASSERT_EQ(items->Revision(), revision) << round;
        } else {
            ASSERT_EQ(Attempt([&] { SaveDataFile(All(), folder.Path(L"saved"), false); }), std::nullopt)
                << round;
        }
        TakeEvents();
    }
    EXPECT_GT(refused, 10'000);
    EXPECT_LT(refused, 99'000);
}

TEST(DataFileInTheControl, NoMutationCrashesAndNoRefusedOneChangesTheGrid) {
    const TempFolder folder;
    const std::wstring good = folder.Write(L"good", kFullFile);
    const std::wstring path = folder.Path(L"mutated");
    const Scripted grid = CreateGrid();
    std::mt19937 random(2);
    int refused = 0;
    bool changed = true;
    for (int round = 0; round < 3'000; ++round) {
        if (changed) {
            ASSERT_TRUE(grid.Flag(L"PropertiesRead", good));
        }
        folder.Write(L"mutated", Mutated(kGoodFiles[round % 3], random));
        changed = grid.Flag(L"PropertiesRead", path, random() % 2 == 0);
        if (changed) {
            ASSERT_TRUE(grid.Flag(L"PropertiesSave", folder.Path(L"saved"))) << round;
            continue;
        }
        ++refused;
        ASSERT_EQ(TakeReports().size(), 1U) << round;
        ASSERT_TRUE(grid.Flag(L"PropertiesSave", folder.Path(L"kept")));
        ASSERT_EQ(folder.Read(L"kept"), kFullFile) << round;
    }
    EXPECT_GT(refused, 300);
}

TEST_F(DataFileTest, AFailedSaveLeavesTheOldFileAndNoOther) {
    const std::wstring path = folder.Write(L"saved", "old");
    const auto save = [&] {
        return Attempt([&] { SaveDataFile(All(), path, false); }).value_or(Failure(0, {}));
    };
    const Scripted property = AddProperty(L"k");
    property.Put(L"Value", ValueWithoutText());
    EXPECT_EQ(save().Number, 13);
    property.Put(L"Value", L"\u4E2D");
    EXPECT_NE(save().Description.find(L"\"k\""), std::wstring::npos);
    property.Put(L"Value", L"fine");
    {
        const Owned<HANDLE, CloseHandle> inUse(
            CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_NE(save().Number, 0);
    }
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(save().Number, 75);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    AddProperty(L"other").Put(L"Key", L"K");
    EXPECT_EQ(save().Number, 457);
    EXPECT_EQ(folder.Read(L"saved"), "old");
    EXPECT_EQ(folder.FileCount(), 1U);
}

// Among many items a report must say which one the file cannot take: each case starts from an empty grid.
TEST_F(DataFileTest, AFailedSaveOrExportNamesTheKey) {
    const std::wstring path = folder.Path(L"saved");
    const auto refusal = [&](const std::function<void()>& save) {
        const Failure failure = Attempt(save).value_or(Failure(0, {}));
        return std::to_wstring(failure.Number) + L' ' + failure.Description;
    };
    const std::wstring fine = L"0 ", value = L"13 The file cannot hold a value of \"k\"";
    const auto twice = [](const wchar_t* key) {
        return L"457 The file cannot hold two items of the key \"" + std::wstring(key) + L'"';
    };
    const struct {
        std::function<void(const Scripted&)> make;  // Given "k", after "fine".
        std::wstring full, valuesOnly, ini;
    } cases[] = {
        {[](const Scripted& k) { k.Put(L"Value", ValueWithoutText()); }, value, value, value},
        {[](const Scripted& k) { k.Put(L"Value", ErrorValue()); }, value, value, value},
        {[](const Scripted& k) { k.Put(L"Tag", ValueWithoutText()); }, value, fine, fine},
        {[](const Scripted& k) { k.Extend(cExFilter, ValueWithoutText()); }, value, fine, fine},
        {[](const Scripted& k) { k.Put(L"Key", L"FINE"); }, twice(L"FINE"), twice(L"FINE"), twice(L"FINE")},
        {[&](const Scripted&) {
             AddCategories({L"c", L"d"});
             categories.Child(L"Item", L"d").Put(L"Key", L"C");
         },
         twice(L"C"), fine, fine},
    };
    for (const auto& [make, full, valuesOnly, ini] : cases) {
        properties.Do(L"Clear");
        categories.Do(L"Clear");
        AddProperty(L"fine");
        make(AddProperty(L"k"));
        EXPECT_EQ(refusal([&] { SaveDataFile(All(), path, false); }), full);
        EXPECT_EQ(refusal([&] { SaveDataFile(All(), path, true); }), valuesOnly);
        EXPECT_EQ(refusal([&] { ExportIni(All(), path); }), ini);
    }
}

// Null, Nothing and an omitted argument hold no value.
TEST_F(DataFileTest, AFieldWithoutAValueIsSavedAndExportedAsAnEmptyText) {
    AddProperty(L"a").Put(L"Value", Variant::Null());
    AddProperty(L"b").PutRef(L"Value", nullptr);
    AddProperty(L"c").Put(L"Value", Variant::Missing());
    const Scripted d = AddProperty(L"d");
    for (const wchar_t* field : {L"Default", L"Tag", L"Format"}) d.Put(field, Variant::Null());
    d.Extend(cExFilter, Variant::Null());
    std::string expected = kHeader + kNo + Int(0) + Int(4);
    for (const char* key : {"a", "b", "c", "d"}) expected += PlainProperty(key, "");
    EXPECT_EQ(Saved(false), expected);
    ExportIni(All(), folder.Path(L"a.ini"));
    EXPECT_EQ(folder.Read(L"a.ini"), "[Category]\r\na=\r\nb=\r\nc=\r\nd=\r\n");
}

// Each file gives a value back as its text: a date keeps its time, and no digit of a 64-bit number or of
// currency is lost on the way through a double.
TEST_F(DataFileTest, DatesAndLongNumbersReadBackWhole) {
    const auto of = [](VARTYPE type, auto set) {
        Variant value;
        value.vt = type;
        set(value);
        return value;
    };
    wchar_t point[4] = L"";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, point, 4);
    const DATE when = 46112 + (9 * 3600 + 41 * 60 + 7) / 86400.0;
    const struct {
        Variant value;
        std::wstring text;  // Where it is empty, the text gives back the date to the second.
    } cases[] = {
        {of(VT_I8, [](VARIANT& v) { v.llVal = (1LL << 53) + 1; }), L"9007199254740993"},
        {of(VT_UI8, [](VARIANT& v) { v.ullVal = UINT64_MAX; }), L"18446744073709551615"},
        {of(VT_CY, [](VARIANT& v) { v.cyVal.int64 = INT64_MAX; }), L"922337203685477" + (point + L"5807"s)},
        {Variant(L"79228162514264337593543950335").ConvertedTo(VT_DECIMAL), L"79228162514264337593543950335"},
        {Variant::FromDate(when), L""},
    };
    const std::wstring path = folder.Path(L"saved");
    const std::function<void()> roundTrips[] = {
        [&] {
            SaveDataFile(All(), path, false);
            EXPECT_TRUE(ReadDataFile(All(), path, false));
        },
        [&] {
            ExportIni(All(), path);
            properties.Do(L"Clear");
            EXPECT_TRUE(ImportIni(All(), path));
        },
    };
    for (const auto& roundTrip : roundTrips) {
        properties.Do(L"Clear");
        for (size_t i = 0; i < std::size(cases); ++i)
            properties.Do(L"Add", std::to_wstring(i), L"", cases[i].value);
        roundTrip();
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Variant back = properties.Child(L"Item", std::to_wstring(i)).Do(L"Value");
            ASSERT_TRUE(back.IsText());
            if (cases[i].text.empty()) {
                EXPECT_EQ(std::llround(back.ConvertedTo(VT_DATE).date * 86400), std::llround(when * 86400))
                    << back.ToText();
            } else {
                EXPECT_EQ(back.ToText(), cases[i].text);
            }
        }
    }
}

TEST_F(DataFileTest, AValueThatClearsTheItemsWhileItIsSavedDoesNoHarm) {
    const auto value = Make<DynamicObject>();
    value->Define(L"", [&](auto) {
        properties.Do(L"Clear");
        return Variant(L"text");
    });
    AddProperty(L"a");
    AddProperty(L"b");
    items->PropertyCollection().Find(L"a")->Value = value.Get();
    EXPECT_EQ(Saved(true),
              kHeader + kYes + Int(0) + Int(2) + Text("a") + Text("text") + Text("b") + Text(""));
}

}  // namespace
}  // namespace tolvan
