#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "TolvanPropertyList.h"
#include "model/Property.h"
#include "platform/base/Event.h"
#include "platform/base/KeyIndex.h"
#include "platform/com/Dual.h"
#include "platform/com/KeyedCollection.h"

namespace tolvan {

inline constexpr Source kMemberKeys{kClass, L"Category.Properties"};

// The keys of a category's properties, in the order in which they joined. A host holds the list itself and
// uses it as any keyed collection: an entry may have a collection key of its own and go before or after
// another one.
//
// A property that joins is named by reference, which costs no copy and no look-up: such entries exist only
// while both the property and the category are listed. Whatever else a host or a file puts in is a text.
class MemberKeys final : public Dual<_MemberKeys, kMemberKeys> {
    // A property key, and the collection key that the host gave the entry, if any.
    using Text = std::pair<const std::wstring, const std::wstring*>;

public:
    class Entry {
    public:
        explicit Entry(Property& member) : m_Member(&member) {}
        explicit Entry(std::unique_ptr<Text> text) : m_Text(std::move(text)) {}

        std::wstring_view Key() const;
        // The listed property that joined, or null for a text.
        Property* Member() const { return m_Member && m_Member->IsListed() ? m_Member.Get() : nullptr; }

    private:
        friend class MemberKeys;
        ComPtr<Property> m_Member;
        std::unique_ptr<Text> m_Text;
    };

    const std::vector<Entry>& Entries() const { return m_Entries; }
    auto Keys() const { return m_Entries | std::views::transform(&Entry::Key); }

    // Adds a listed property as the last entry unless its key is there already, in whatever case.
    void Join(Property& property);
    // Adds the key as the last entry, also when it is there already.
    void Append(std::wstring key);
    // Removes every entry that is the key, in whatever case.
    void RemoveKey(std::wstring_view key);
    // Turns each property's entry into a text, as the category leaves its grid.
    void KeepAsTexts();
    void Clear();

    Event<> Changed;

    STDMETHODIMP get_Item(VARIANT index, VARIANT* result) override;
    STDMETHODIMP Add(VARIANT item, VARIANT key, VARIANT before, VARIANT after) override;
    STDMETHODIMP get_Count(LONG* result) override;
    STDMETHODIMP Remove(VARIANT index) override;
    STDMETHODIMP get__NewEnum(IUnknown** result) override;

private:
    // A text is a collection key (error 5 when absent), a number a 1-based position (error 9 when outside).
    size_t OffsetOf(const Variant& index) const;
    std::wstring_view KeyAt(const Variant& index) const;
    size_t PlaceFor(const Variant& before, const Variant& after) const;
    void Insert(size_t offset, std::wstring item, const Variant& key);
    void Erase(size_t offset);
    void Unindex(const Text& text);

    std::vector<Entry> m_Entries;
    KeyIndex<Text> m_ByText;  // One entry for each property key that is held as a text.
    KeyedCollection<const Text*> m_ByKey;
};

}  // namespace tolvan
