#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/Variant.h"

namespace tolvan {

// Where a control keeps its settings between runs.
class PropertyBag {
public:
    virtual ~PropertyBag() = default;

    // The stored value, unconverted, or the default when the key is absent.
    Variant Read(const wchar_t* key, const Variant& defaultValue) {
        return Find(key, defaultValue.vt).value_or(defaultValue);
    }
    // A value that is the same as its default is left out.
    virtual void Write(const wchar_t* key, const Variant& value, const Variant& defaultValue);

protected:
    // `likelyType` is a hint for bags that store texts only.
    virtual std::optional<Variant> Find(const wchar_t* key, VARTYPE likelyType) = 0;
    virtual void Put(const wchar_t* key, const Variant& value) = 0;
};

// A bag in memory. An empty one gives every setting its default.
class MemoryBag final : public PropertyBag {
public:
    using Entry = std::pair<std::wstring, Variant>;

    MemoryBag() = default;
    explicit MemoryBag(std::vector<Entry> entries) : m_Entries(std::move(entries)) {}

    // In the order of writing.
    const std::vector<Entry>& Entries() const { return m_Entries; }

private:
    std::optional<Variant> Find(const wchar_t* key, VARTYPE likelyType) override;
    void Put(const wchar_t* key, const Variant& value) override;

    std::vector<Entry> m_Entries;
};

}  // namespace tolvan
