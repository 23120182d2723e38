#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "voDizevareVodi/files/Bytes.h"
#include "voDizevareVodi/files/KeySet.h"

namespace tolvan {

struct CategoryRecord {
    std::wstring Key, Name;
    bool Opened = false;
    bool Enabled = false;
    std::wstring Members;  // Each key followed by "|".
};

struct PropertyRecord {
    std::wstring Key, Value;
    // The rest is in full files only.
    std::wstring Name, Default, Description, Tag, Category, Format;
    std::array<std::wstring, 7> ExtendedParams;
    std::int16_t Action = 0;
    bool Enabled = false;
    bool AllowEdit = false;
};

// A member list ends each key with "|", so a key that holds one cannot be told from two.
void RequireMemberKey(std::wstring_view key);

// Takes the records one by one. Fails for a text that the file cannot hold, for a key that comes twice, and
// for a property whose key holds "|" in one of the file's categories, since such a file would never be read
// again.
class DataFileWriter {
public:
    DataFileWriter(bool valuesOnly, size_t categoryCount);

    void Write(const CategoryRecord& record);  // For a full file only.
    void BeginProperties(size_t count);
    void Write(const PropertyRecord& record);
    std::string Take() { return m_Writer.Take(); }

private:
    bool m_ValuesOnly;
    ByteWriter m_Writer;
    KeySet m_CategoryKeys, m_PropertyKeys;
};

struct DataFileReceiver {
    std::function<void(const CategoryRecord&)> TakeCategory;
    std::function<void(const PropertyRecord&, bool full)> TakeProperty;
};

bool IsDataFile(std::string_view bytes);
// Hands the records over one by one; with `valuesOnly` it takes a full file for one of values only. Fails for
// a truncated file, bytes left over, an impossible length or count, an unknown version, and for what the
// writer refuses.
void DecodeDataFile(std::string_view bytes, bool valuesOnly, const DataFileReceiver& receiver);

// A property of the older format, which is read but never written.
struct LegacyRecord {
    std::wstring Name, Category;
    std::int16_t Type = 0;
    std::wstring Default, Description;
    bool Enabled = false;
    std::wstring Choices, Tag, Value;
};

std::deque<LegacyRecord> DecodeLegacyFile(std::string_view bytes);

}  // namespace tolvan
