#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "TolvanPropertyList.h"
#include "platform/base/Event.h"
#include "platform/base/KeyIndex.h"
#include "platform/com/Dual.h"
#include "platform/com/KeyedCollection.h"

namespace tolvan {

inline constexpr Source kMemberKeys{kClass, L"Category.Properties"};

// The keys of a category's properties, in the order in which they joined. A host holds the list itself and
// uses it as any keyed collection: an entry may have a collection key of its own and go before or after
// another one.
class MemberKeys final : public Dual<_MemberKeys, kMemberKeys> {
public:
    auto Keys() const {
        return m_Entries |
               std::views::transform([](const auto& entry) -> const std::wstring& { return entry->first; });
    }
    // Adds the key as the last entry, also when it is there already.
    void Append(std::wstring key);
    // Adds the key as the last entry unless it is there already, in whatever case.
    void Join(std::wstring key);
    // Removes every entry that is the key, in whatever case.
    void RemoveKey(std::wstring_view key);
    void Clear();

    Event<> Changed;

    STDMETHODIMP get_Item(VARIANT index, VARIANT* result) override;
    STDMETHODIMP Add(VARIANT item, VARIANT key, VARIANT before, VARIANT after) override;
    STDMETHODIMP get_Count(LONG* result) override;
    STDMETHODIMP Remove(VARIANT index) override;
    STDMETHODIMP get__NewEnum(IUnknown** result) override;

private:
    // A property key, and the collection key that the host gave the entry, if any.
    using Entry = std::pair<const std::wstring, const std::wstring*>;

    // A text is a collection key (error 5 when absent), a number a 1-based position (error 9 when outside).
    const Entry& At(const Variant& index) const;
    size_t OffsetOf(const Entry& entry) const;
    size_t PlaceFor(const Variant& before, const Variant& after) const;
    void Insert(size_t offset, std::wstring item, const Variant& key);
    void Erase(size_t offset);

    std::vector<std::unique_ptr<Entry>> m_Entries;
    KeyIndex<Entry> m_ByItem;  // One entry for each property key.
    KeyedCollection<Entry*> m_ByKey;
};

}  // namespace tolvan
