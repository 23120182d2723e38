#include "voDizevareVodi/files/DataFile.h"

#include "platform/base/Numbers.h"
#include "voDizevareVodi/files/Bytes.h"

namespace tolvan {
namespace {

constexpr std::string_view kHeader = "TolvanPropertyList-Data";
constexpr std::int16_t kVersion = 1;

void CategoryFields(auto& stream, auto& r) { Fields(stream, r.Key, r.Name, r.Opened, r.Enabled, r.Members); }

void PropertyFields(auto& stream, auto& r, bool valuesOnly) {
    Fields(stream, r.Key, r.Value);
    if (valuesOnly) return;
    Fields(stream, r.Name, r.Default, r.Description, r.Tag, r.Category, r.Format);
    for (auto& parameter : r.ExtendedParams) stream.Field(parameter);
    Fields(stream, r.Action, r.Enabled, r.AllowEdit);
}

}  // namespace

bool IsDataFile(std::string_view bytes) { return bytes.starts_with(kHeader); }

std::string EncodeDataFile(const DataFile& file) {
    ByteWriter writer(kHeader);
    Fields(writer, kVersion, file.ValuesOnly);
    writer.Field(Narrow<std::int32_t>(file.Categories.size()));
    for (const CategoryRecord& record : file.Categories) {
        writer.SetOwner(record.Key);
        if (!file.ValuesOnly) CategoryFields(writer, record);
    }
    writer.Field(Narrow<std::int32_t>(file.Properties.size()));
    for (const PropertyRecord& record : file.Properties) {
        writer.SetOwner(record.Key);
        PropertyFields(writer, record, file.ValuesOnly);
    }
    return writer.Take();
}

// Records are made one by one as the bytes bear them out, never from a count in advance.
DataFile DecodeDataFile(std::string_view bytes) {
    ByteReader reader(bytes.substr(kHeader.size()));
    DataFile file;
    std::int16_t version = 0;
    Fields(reader, version, file.ValuesOnly);
    if (version != kVersion) throw Failure(kInvalidFileFormat);
    for (size_t left = reader.Count(); left > 0 && !file.ValuesOnly; --left)
        CategoryFields(reader, file.Categories.emplace_back());
    for (size_t left = reader.Count(); left > 0; --left)
        PropertyFields(reader, file.Properties.emplace_back(), file.ValuesOnly);
    return file;
}

std::deque<LegacyRecord> DecodeLegacyFile(std::string_view bytes) {
    ByteReader reader(bytes);
    std::deque<LegacyRecord> records;
    for (size_t left = reader.Count(); left > 0; --left) {
        LegacyRecord& r = records.emplace_back();
        Fields(reader, r.Name, r.Category, r.Type, r.Default, r.Description, r.Enabled, r.Choices, r.Tag,
               r.Value);
    }
    return records;
}

}  // namespace tolvan
