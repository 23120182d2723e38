#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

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

struct DataFile {
    bool ValuesOnly = false;
    std::deque<CategoryRecord> Categories;  // A values-only file holds their number alone.
    std::deque<PropertyRecord> Properties;
};

bool IsDataFile(std::string_view bytes);
std::string EncodeDataFile(const DataFile& file);
// Fails for a truncated file, an impossible length or count, and an unknown version.
DataFile DecodeDataFile(std::string_view bytes);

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
