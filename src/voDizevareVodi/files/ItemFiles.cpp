/*
 * Moves a grid's items to and from three kinds of file: the current data file, a legacy one that
 * is only read, and an ini file. Saving turns the items into records or entries and calls
 * WriteWholeFile once all of them are made, so a value that cannot be converted ends the save
 * before the path is touched. Reading a data file decodes and checks everything first, empties the
 * grid next and fills it last. An ini import differs: it leaves the items in place, sets the
 * values of those it finds and adds the others.
 */
#include "voDizevareVodi/files/ItemFiles.h"

#include <optional>
#include <utility>

#include "platform/base/File.h"
#include "platform/base/Lookahead.h"
#include "platform/base/Numbers.h"
#include "voDizevareVodi/Settings.h"
#include "voDizevareVodi/files/Bytes.h"
#include "voDizevareVodi/files/DataFile.h"
#include "voDizevareVodi/files/IniFile.h"

namespace tolvan {
namespace {

void Empty(Items& items) {
    items.ClearProperties();
    items.ClearCategories();
}

// A file names each item by its Key as the host left it, which reading then files it under. Where the grid
// names an item whose Key the host has changed, by the key that it is listed under, the file takes its Key.
template <class T>
std::wstring_view FileKey(const ItemList<T>& list, std::wstring_view key) {
    // A key that finds no item goes into the file as it stands.
    const T* item = list.Find(key);
    return item && item->Key() != item->ListedKey() ? item->Key() : key;
}

// A value without a text fails the save in the name of its item, keyed as it is once the conversion, which
// may run the host's code, has failed.
std::wstring FileValue(const Variant& value, const Item& owner) {
    std::optional<std::wstring> text = value.TextForm();
    if (!text) RefuseValue(owner.Key());
    return std::move(*text);
}

CategoryRecord RecordOf(const Items& items, const Category& category) {
    std::wstring members;
    // Each key is followed by a bar, so members A and B give "A|B|" and a category without members
    // gives an empty text. CategoryOf takes the text apart on that footing. RequireMemberKey gets
    // the key as the file will hold it, after FileKey.
    for (const std::wstring_view key : category.Members().Keys()) {
        const std::wstring_view member = FileKey(items.PropertyCollection(), key);
        RequireMemberKey(member);
        members.append(member).append(L"|");
    }
    return {std::wstring(category.Key()), std::wstring(category.Name()), category.Opened(), category.Enabled,
            std::move(members)};
}

PropertyRecord RecordOf(const Items& items, const Property& p, bool valuesOnly) {
    // The other fields keep their defaults; PropertyOf does not look at them unless it is told
    // that the record is full.
    if (valuesOnly) return {std::wstring(p.Key()), FileValue(p.Value, p)};
    const PropertyDetails& d = p.Details();
    PropertyRecord record{std::wstring(p.Key()),
                          FileValue(p.Value, p),
                          std::wstring(p.Name()),
                          FileValue(d.Default, p),
                          d.Description,
                          FileValue(d.Tag, p),
                          std::wstring(FileKey(items.CategoryCollection(), p.CategoryText())),
                          FileValue(d.Format, p)};
    // The transform checks no bound on its output, so the record needs at least as many slots as
    // the property has.
    std::ranges::transform(d.ExtendedParams, record.ExtendedParams.begin(),
                           [&](const Variant& parameter) { return FileValue(parameter, p); });
    // The action travels as a 16-bit number, which PropertyOf casts back to the enumeration.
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
    // The bar after the last key can leave an empty piece at the end, as "A|B|" does, and that is
    // no member. Just one piece is dropped, so an empty one between two bars would stay.
    if (!keys.empty() && keys.back().empty()) keys.pop_back();
    for (std::wstring& key : keys) category->Members().Append(std::move(key));
    return category;
}

ComPtr<Property> PropertyOf(const PropertyRecord& record, bool full) {
    auto property = Make<Property>();
    property->SetKey(record.Key);
    property->SetBlank(full ? Blank::kRead : Blank::kBare);
    if (full) {
        property->SetName(record.Name);
        property->SetDefault(TextValue(record.Default));
        property->SetDescription(record.Description);
        property->SetTag(TextValue(record.Tag));
        property->KeepCategory(record.Category);
        property->SetFormat(TextValue(record.Format));
        // This counts on the slots from cExValidity to cExColor being consecutive numbers that
        // also index the record's array.
        for (int slot = cExValidity; slot <= cExColor; ++slot) {
            property->KeepExtendedParam(static_cast<cExtendedParams>(slot),
                                        TextValue(record.ExtendedParams[slot]));
        }
        property->SetAction(static_cast<cPropertyAction>(record.Action));
        property->Enabled = record.Enabled;
        property->AllowEdit = record.AllowEdit;
    }
    property->Value = TextValue(record.Value);  // Last, or a preset choice list would replace it.
    return property;
}

void Load(Items& items, std::string_view bytes, bool valuesOnly) {
    std::vector<ComPtr<Category>> categories;
    std::vector<ComPtr<Property>> properties;
    // The callbacks only collect finished items, so whatever the decoder throws gets out before
    // Empty has changed the grid.
    DecodeDataFile(
        bytes, valuesOnly,
        {[&](const CategoryRecord& record) { categories.push_back(CategoryOf(record)); },
         [&](const PropertyRecord& record, bool full) { properties.push_back(PropertyOf(record, full)); }});
    Empty(items);
    // Categories go in first, so that they are there when the properties that name them are
    // inserted.
    for (const ComPtr<Category>& category : categories) items.Insert(category);
    for (size_t i = 0; i < properties.size(); ++i) {
        // Asks for the place of a key that is inserted kPrefetchAhead rounds later, so that it can
        // be loaded while the ones between go in. The bound keeps the last rounds from reading
        // past the vector's end.
        if (i + kPrefetchAhead < properties.size())
            items.PropertyCollection().Prefetch(properties[i + kPrefetchAhead]->Key());
        items.Insert(properties[i]);
    }
}

// What a legacy type number turns into. The defaults describe plain text editing without a
// validity rule.
struct LegacyType {
    cPropertyAction Action = cActionEdit;
    const wchar_t* Validity = nullptr;
};

// The record's type number is the index here, so the order of the rows is part of the format: type
// 2 is the third row, a number from 0 to 255.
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

// "Line Width" becomes "key_LineWidth". Names that differ only in their spaces therefore share a
// key, which LoadLegacy refuses beforehand.
std::wstring LegacyKey(const std::wstring& name) { return L"key_" + ReplaceAll(name, L" ", L""); }

// The host hears of each addition, and may cancel it.
void AddLegacy(Items& items, const LegacyRecord& record) {
    const ComPtr<Property> property = NewProperty(LegacyKey(record.Name), record.Name);
    // Leaving here also means that no category is made on behalf of a cancelled property.
    if (!items.Add(property)) return;
    const std::wstring category = LegacyKey(record.Category);
    // Legacy categories have no records of their own: the first property that names one adds it,
    // opened, and later ones find it by its key.
    if (!items.FindCategory(category)) items.Add(NewCategory(category, record.Category, true));
    property->SetCategory(category);

    // Types outside 0 to 8 get the defaults instead of reading beyond the table.
    const LegacyType type =
        record.Type >= 0 && record.Type < std::ssize(kLegacyTypes) ? kLegacyTypes[record.Type] : LegacyType{};
    property->SetAction(type.Action);
    if (type.Validity) property->KeepExtendedParam(cExValidity, type.Validity);
    property->SetDefault(record.Default);
    property->SetDescription(record.Description);
    property->Enabled = record.Enabled;
    property->KeepExtendedParam(cExEnumList, record.Choices);
    property->SetTag(record.Tag);
    property->SetValue(record.Value);
}

void LoadLegacy(Items& items, std::string_view bytes) {
    const std::deque<LegacyRecord> records = DecodeLegacyFile(bytes);
    KeySet keys;
    // Every property joins a category.
    for (const LegacyRecord& record : records) {
        // A trial run over the keys that AddLegacy will make: one that comes twice, or is unfit as
        // a category's member, is refused while the old items are still in the grid.
        const std::wstring key = LegacyKey(record.Name);
        keys.RequireNew(key);
        RequireMemberKey(key);
    }
    Empty(items);
    for (const LegacyRecord& record : records) AddLegacy(items, record);
}

}  // namespace

void SaveDataFile(Items& items, const std::wstring& path, bool valuesOnly) {
    // The writer is told each count ahead of the records, so the order is fixed: categories,
    // BeginProperties, properties.
    DataFileWriter writer(valuesOnly, items.CategoryCollection().Count());
    if (!valuesOnly) {
        for (const auto& category : items.CategoryCollection().InOrderOfAdding())
            writer.Write(RecordOf(items, *category.Get()));
    }
    // The snapshot holds references, so the properties stay alive and their number stays what
    // BeginProperties was told, even if converting a value runs host code that adds or removes
    // items.
    const std::vector<ComPtr<Property>> properties = items.PropertyCollection().Snapshot();
    writer.BeginProperties(properties.size());
    for (const auto& property : properties) writer.Write(RecordOf(items, *property.Get(), valuesOnly));
    WriteWholeFile(path, writer.Take());
}

bool ReadDataFile(Items& items, const std::wstring& path, bool valuesOnly) {
    if (!PathExists(path)) return false;
    // Reading stays outside Guarded, so that a file that cannot be read is not reported as one
    // with bad content.
    const std::string bytes = ReadWholeFile(path);
    return Guarded(kGrid, IsDataFile(bytes) ? L"PropertiesRead" : L"PropertiesReadOld",
                   [&] { LoadDataFile(items, bytes, valuesOnly); });
}

void LoadDataFile(Items& items, std::string_view bytes, bool valuesOnly) {
    // Whatever is not recognised as the current format is decoded as the legacy one, where
    // valuesOnly has no effect.
    if (IsDataFile(bytes)) return Load(items, bytes, valuesOnly);
    LoadLegacy(items, bytes);
}

void ExportIni(Items& items, const std::wstring& path) {
    // Without categories all entries share the one section "Category". With them, each goes under
    // its property's category text, and an empty text means the section without a name.
    const bool categorized = items.CategoryCollection().Count() != 0;
    IniWriter writer;
    std::wstring section = L"Category";
    for (const auto& property : items.PropertyCollection().Snapshot()) {
        // Converting may run the host's code, which may change the key, so it comes first.
        if (categorized) section = property->CategoryText();
        const std::wstring value = FileValue(property->Value, *property.Get());
        writer.Write({section, property->Key(), value});
    }
    WriteWholeFile(path, writer.Bytes());
}

bool ImportIni(Items& items, const std::wstring& path) {
    if (!PathExists(path)) return false;
    const std::wstring text = IniText(ReadWholeFile(path));
    const ItemList<Property>& properties = items.PropertyCollection();
    // The entry's section plays no part: the property is found by its key alone, and its category
    // is not set.
    const auto give = [&](const IniEntry& entry) {
        Attempt([&] {
            ComPtr<Property> property = properties.Find(entry.Key);
            // An unknown key is added as a property that also bears it as its name. Looking it up
            // again gives the value to what the list really holds under the key after the host has
            // had its say.
            if (!property && items.Add(NewProperty(entry.Key, entry.Key)))
                property = properties.Find(entry.Key);
            if (property) property->SetValue(entry.Value);
        });
    };
    // Parsing runs ahead of the changes, so that a key is prefetched some entries before it is
    // looked up. The waiting entries point into the text, which has to outlive them.
    Lookahead<IniEntry> ahead;
    ParseIni(text, [&](const IniEntry& entry) {
        properties.Prefetch(entry.Key);
        ahead.Push(entry, give);
    });
    // Hands on the entries still waiting when the text ends; without it they would be lost.
    ahead.Finish(give);
    return true;
}

}  // namespace tolvan
