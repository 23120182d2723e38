#include "voDizevareVodi/files/ItemFiles.h"

#include <unordered_set>

#include "platform/base/File.h"
#include "platform/base/Numbers.h"
#include "voDizevareVodi/Settings.h"
#include "voDizevareVodi/files/Bytes.h"
#include "voDizevareVodi/files/DataFile.h"
#include "voDizevareVodi/files/IniFile.h"

namespace tolvan {
namespace {

void RequireUniqueKeys(const auto& records, auto keyOf) {
    using Key =
        std::conditional_t<std::is_member_pointer_v<decltype(keyOf)>, std::wstring_view, std::wstring>;
    std::unordered_set<Key, IgnoringCase, IgnoringCase> keys(records.size());
    for (const auto& record : records) {
        if (!keys.insert(std::invoke(keyOf, record)).second) throw Failure(kDuplicateKey);
    }
}

void Empty(Items& items) {
    items.ClearProperties();
    items.ClearCategories();
}

CategoryRecord RecordOf(const Category& category) {
    for (const std::wstring& key : category.Members().Keys()) {
        if (key.find(L'|') != key.npos) RefuseText(key);
    }
    return {category.Key, category.Name, category.Opened(), category.Enabled, category.GetPropertiesKey()};
}

PropertyRecord RecordOf(const Property& p, bool valuesOnly) {
    if (valuesOnly) return {p.Key, p.Value.ToText()};
    PropertyRecord record{
        p.Key,          p.Value.ToText(),    p.Name,           p.Default.ToText(), p.Description,
        p.Tag.ToText(), p.Category.ToText(), p.Format.ToText()};
    std::ranges::transform(p.ExtendedParams, record.ExtendedParams.begin(), &Variant::ToText);
    record.Action = Narrow<std::int16_t>(int{p.Action});
    record.Enabled = p.Enabled;
    record.AllowEdit = p.AllowEdit;
    return record;
}

Variant TextValue(const std::wstring& text) { return text.empty() ? Variant::EmptyText() : Variant(text); }

ComPtr<Category> CategoryOf(const CategoryRecord& record) {
    ComPtr<Category> category = NewCategory(record.Key, record.Name, record.Opened);
    category->Enabled = record.Enabled;
    std::vector<std::wstring> keys = Split(record.Members, L'|');
    if (!keys.empty() && keys.back().empty()) keys.pop_back();
    for (std::wstring& key : keys) category->Members().Append(std::move(key));
    return category;
}

ComPtr<Property> PropertyOf(const PropertyRecord& record, bool full) {
    auto property = Make<Property>();
    property->Key = record.Key;
    if (full) {
        property->Name = record.Name;
        property->Default = TextValue(record.Default);
        property->Description = record.Description;
        property->Tag = TextValue(record.Tag);
        property->Category = TextValue(record.Category);
        property->Format = TextValue(record.Format);
        std::ranges::transform(record.ExtendedParams, property->ExtendedParams.begin(), TextValue);
        property->SetAction(static_cast<cPropertyAction>(record.Action));
        property->Enabled = record.Enabled;
        property->AllowEdit = record.AllowEdit;
    }
    property->Value = TextValue(record.Value);  // Last, or a preset choice list would replace it.
    return property;
}

void Load(Items& items, const DataFile& file, bool full) {
    if (full) RequireUniqueKeys(file.Categories, &CategoryRecord::Key);
    RequireUniqueKeys(file.Properties, &PropertyRecord::Key);
    Empty(items);
    if (full) {
        for (const CategoryRecord& record : file.Categories) items.Insert(CategoryOf(record));
    }
    for (const PropertyRecord& record : file.Properties) items.Insert(PropertyOf(record, full));
}

struct LegacyType {
    cPropertyAction Action = cActionEdit;
    const wchar_t* Validity = nullptr;
};

constexpr std::array<LegacyType, 9> kLegacyTypes{{
    {cActionBoolean},
    {cActionNumber, L">=-32768 and <=32768"},
    {cActionNumber, L">=0 and <=255"},
    {cActionNumber, L">=-2147483648# and <=2147483648#"},
    {cActionNumber, L">=10^(-38) and <=10^38"},
    {cActionEnum},
    {cActionEdit},
    {cActionEdit},
    {cActionFile},
}};

std::wstring LegacyKey(const std::wstring& name) { return L"key_" + ReplaceAll(name, L" ", L""); }

// The host hears of each addition, and may cancel it.
void AddLegacy(Items& items, const LegacyRecord& record) {
    const ComPtr<Property> property = NewProperty(LegacyKey(record.Name), record.Name);
    if (!items.Add(property)) return;
    const std::wstring category = LegacyKey(record.Category);
    if (!items.FindCategory(category)) items.Add(NewCategory(category, record.Category, true));
    property->SetCategory(category);

    const LegacyType type =
        record.Type >= 0 && record.Type < std::ssize(kLegacyTypes) ? kLegacyTypes[record.Type] : LegacyType{};
    property->SetAction(type.Action);
    if (type.Validity) property->ExtendedParams[cExValidity] = type.Validity;
    property->Default = record.Default;
    property->Description = record.Description;
    property->Enabled = record.Enabled;
    property->ExtendedParams[cExEnumList] = record.Choices;
    property->Tag = record.Tag;
    property->SetValue(record.Value);
}

}  // namespace

void SaveDataFile(Items& items, const std::wstring& path, bool valuesOnly) {
    DataFile file{valuesOnly};
    for (const auto& category : items.CategoryCollection().InOrderOfAdding()) {
        file.Categories.push_back(valuesOnly ? CategoryRecord{} : RecordOf(*category.Get()));
    }
    for (const auto& property : items.PropertyCollection().Snapshot())
        file.Properties.push_back(RecordOf(*property.Get(), valuesOnly));
    // A host can give two items one Key, and such a file would never be read again.
    if (!valuesOnly) RequireUniqueKeys(file.Categories, &CategoryRecord::Key);
    RequireUniqueKeys(file.Properties, &PropertyRecord::Key);
    WriteWholeFile(path, EncodeDataFile(file));
}

bool ReadDataFile(Items& items, const std::wstring& path, bool valuesOnly) {
    if (!PathExists(path)) return false;
    const std::string bytes = ReadWholeFile(path);
    return Guarded(kGrid, IsDataFile(bytes) ? L"PropertiesRead" : L"PropertiesReadOld",
                   [&] { LoadDataFile(items, bytes, valuesOnly); });
}

void LoadDataFile(Items& items, std::string_view bytes, bool valuesOnly) {
    if (IsDataFile(bytes)) {
        const DataFile file = DecodeDataFile(bytes);
        return Load(items, file, !file.ValuesOnly && !valuesOnly);
    }
    const std::deque<LegacyRecord> records = DecodeLegacyFile(bytes);
    RequireUniqueKeys(records, [](const LegacyRecord& record) { return LegacyKey(record.Name); });
    Empty(items);
    for (const LegacyRecord& record : records) AddLegacy(items, record);
}

void ExportIni(Items& items, const std::wstring& path) {
    const bool categorized = items.CategoryCollection().Count() != 0;
    std::vector<IniEntry> entries;
    entries.reserve(items.PropertyCollection().Count());
    for (const auto& property : items.PropertyCollection().Snapshot()) {
        entries.push_back({categorized ? property->Category.ToText() : L"Category", property->Key,
                           property->Value.ToText()});
    }
    RequireUniqueKeys(entries, &IniEntry::Key);
    WriteWholeFile(path, EncodeIni(entries));
}

bool ImportIni(Items& items, const std::wstring& path) {
    if (!PathExists(path)) return false;
    for (const IniEntry& entry : DecodeIni(ReadWholeFile(path))) {
        Attempt([&] {
            const ItemList<Property>& properties = items.PropertyCollection();
            if (!properties.Find(entry.Key)) items.Add(NewProperty(entry.Key, entry.Key));
            if (const ComPtr<Property> property = properties.Find(entry.Key)) property->SetValue(entry.Value);
        });
    }
    return true;
}

}  // namespace tolvan
