#include "voDizevareVodi/files/DataFile.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace tolvan {
namespace {

constexpr std::string_view kHeader = "TolvanPropertyList-Data";
constexpr std::int16_t kVersion = 1;
// The fewest bytes that a property takes: its key and value, each at least its length.
constexpr size_t kSmallestProperty = 2 * sizeof(std::int32_t);

void CategoryFields(auto& stream, auto& r) { Fields(stream, r.Key, r.Name, r.Opened, r.Enabled, r.Members); }

// A reader may start to look the key up while the other fields go through.
void PropertyFields(auto& stream, auto& r, bool valuesOnly, const auto& keyThrough) {
    stream.Field(r.Key);
    keyThrough();
    stream.Field(r.Value);
    if (valuesOnly) return;
    Fields(stream, r.Name, r.Default, r.Description, r.Tag, r.Category, r.Format);
    for (auto& parameter : r.ExtendedParams) stream.Field(parameter);
    Fields(stream, r.Action, r.Enabled, r.AllowEdit);
}

}  // namespace

DataFileWriter::DataFileWriter(bool valuesOnly, size_t categoryCount)
    : m_ValuesOnly(valuesOnly), m_Writer(kHeader) {
    Fields(m_Writer, kVersion, valuesOnly);
    m_Writer.Field(Narrow<std::int32_t>(categoryCount));
}

void DataFileWriter::Write(const CategoryRecord& record) {
    m_CategoryKeys.RequireNew(record.Key);
    m_Writer.SetOwner(record.Key);
    CategoryFields(m_Writer, record);
}

void DataFileWriter::BeginProperties(size_t count) { m_Writer.Field(Narrow<std::int32_t>(count)); }

void RequireMemberKey(std::wstring_view key) {
    if (key.find(L'|') != key.npos) RefuseText(key);
}

void DataFileWriter::Write(const PropertyRecord& record) {
    m_PropertyKeys.RequireNew(record.Key);
    if (m_CategoryKeys.Holds(record.Category)) RequireMemberKey(record.Key);
    m_Writer.SetOwner(record.Key);
    PropertyFields(m_Writer, record, m_ValuesOnly, [] {});
}

bool IsDataFile(std::string_view bytes) { return bytes.starts_with(kHeader); }

// Records are made as the bytes bear them out, never from a count in advance, and the room that the keys ask
// for ahead is no more than the bytes left could hold.
void DecodeDataFile(std::string_view bytes, bool valuesOnly, const DataFileReceiver& receiver) {
    ByteReader reader(bytes.substr(kHeader.size()));
    std::int16_t version = 0;
    bool holdsValuesOnly = false;
    Fields(reader, version, holdsValuesOnly);
    if (version != kVersion) throw Failure(kInvalidFileFormat);
    const bool full = !holdsValuesOnly && !valuesOnly;

    KeySet categoryKeys;
    CategoryRecord category;
    for (size_t left = reader.Count(); left > 0 && !holdsValuesOnly; --left) {
        CategoryFields(reader, category);
        if (!full) continue;
        categoryKeys.RequireNew(category.Key);
        receiver.TakeCategory(category);
    }

    KeySet propertyKeys;
    const size_t properties = reader.Count();
    propertyKeys.MakeRoomFor(std::min(properties, reader.Left() / kSmallestProperty));
    PropertyRecord property;
    for (size_t left = properties; left > 0; --left) {
        PropertyFields(reader, property, holdsValuesOnly, [&] { propertyKeys.Prefetch(property.Key); });
        propertyKeys.RequireNew(property.Key);
        if (full && categoryKeys.Holds(property.Category)) RequireMemberKey(property.Key);
        receiver.TakeProperty(property, full);
    }
    reader.RequireEnd();
}

std::deque<LegacyRecord> DecodeLegacyFile(std::string_view bytes) {
    ByteReader reader(bytes);
    std::deque<LegacyRecord> records;
    for (size_t left = reader.Count(); left > 0; --left) {
        LegacyRecord& r = records.emplace_back();
        Fields(reader, r.Name, r.Category, r.Type, r.Default, r.Description, r.Enabled, r.Choices, r.Tag,
               r.Value);
    }
    reader.RequireEnd();
    return records;
}

}  // namespace tolvan
