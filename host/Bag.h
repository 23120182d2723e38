#pragma once

#include <ocidl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Text.h"
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"

namespace tolvan::host {

// A host's property bag in memory. It hands values back as they were written.
class Bag final : public ComObject<IPropertyBag> {
public:
    using Entry = std::pair<std::wstring, Variant>;

    explicit Bag(std::vector<Entry> entries = {}) : Entries(std::move(entries)) {}

    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override {
        const auto entry = std::ranges::find_if(
            Entries, [&](const Entry& each) { return EqualsIgnoringCase(each.first, name); });
        if (entry == Entries.end()) return E_INVALIDARG;
        *value = Variant(entry->second).Detach();
        return S_OK;
    }

    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override {
        Entries.emplace_back(name, *value);
        return S_OK;
    }

    std::vector<Entry> Entries;  // In the order of writing.
};

}  // namespace tolvan::host
