#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "TolvanPropertyList.h"
#include "model/Property.h"
#include "platform/base/Event.h"
#include "platform/base/HoleVector.h"
#include "platform/base/KeyIndex.h"
#include "platform/com/Dual.h"

namespace tolvan {

inline constexpr Source kMemberKeys{kClass, L"Category.Properties"};

// The keys of a category's properties, in the order in which they joined. A host holds the list itself and
// uses it as any keyed collection: an entry may have a collection key of its own and go before or after
// another one.
//
// A property that joins is named by reference, which costs no copy and no look-up: such entries exist only
// while both the property and the category are listed. Whatever else a host or a file puts in is a text.
class MemberKeys final : public Dual<_MemberKeys, kMemberKeys> {
    // A property key as a host or a file put it in, with the collection key that the host gave the entry, if
    // any. The texts of one key, in whatever case, are linked to each other.
    struct Text {
        std::wstring Key;
        std::unique_ptr<const std::wstring> CollectionKey;
        size_t Slot = 0;
        Text* Previous = nullptr;
        Text* Next = nullptr;

        std::wstring_view GivenKey() const { return *CollectionKey; }
    };

public:
    class Entry {
    public:
        Entry() = default;  // A hole, where an entry was removed.
        explicit Entry(Property& member) : m_Member(&member) {}
        explicit Entry(std::unique_ptr<Text> text) : m_Text(std::move(text)) {}

        explicit operator bool() const { return m_Member.Get() || m_Text; }
        std::wstring_view Key() const;
        // The listed property that joined, or null for a text.
        Property* Member() const { return m_Member && m_Member->IsListed() ? m_Member.Get() : nullptr; }

    private:
        friend class MemberKeys;
        ComPtr<Property> m_Member;
        std::unique_ptr<Text> m_Text;
    };

    const std::vector<Entry>& Entries() const;
    auto Keys() const { return Entries() | std::views::transform(&Entry::Key); }

    // Adds a listed property as the last entry unless its key is there already, in whatever case.
    void Join(Property& property);
    // The same without either event, for its grid, which joins the properties that it lists in a batch: it
    // expects each first, so that the list grows once.
    void Expect() { ++m_Expected; }
    void Admit(Property& property);
    // Adds the key as the last entry, also when it is there already.
    void Append(std::wstring key);
    // Removes the listed property's entry and every text of its key, in whatever case.
    void Leave(Property& property);
    // Turns each property's entry into a text, as the category leaves its grid.
    void KeepAsTexts();
    void Clear();

    Event<> Changed;
    // Before the list is read or changed, so that the properties that are still to join come first.
    Event<> Used;

    STDMETHODIMP get_Item(VARIANT index, VARIANT* result) override;
    STDMETHODIMP Add(VARIANT item, VARIANT key, VARIANT before, VARIANT after) override;
    STDMETHODIMP get_Count(LONG* result) override;
    STDMETHODIMP Remove(VARIANT index) override;
    STDMETHODIMP get__NewEnum(IUnknown** result) override;

private:
    // A text is a collection key (error 5 when absent), a number a 1-based position (error 9 when outside).
    size_t SlotOf(const Variant& index) const;
    const Text& Given(std::wstring_view key) const;
    std::wstring_view KeyAt(const Variant& index) const;
    size_t PlaceFor(const Variant& before, const Variant& after) const;
    void Insert(size_t position, std::wstring item, const Variant& key);
    void Erase(size_t slot);
    void Link(Text& text);
    void Unlink(const Text& text);
    void Number() const;

    // Removals leave holes, which a walk over all entries closes up.
    mutable HoleVector<Entry> m_Entries;
    KeyIndex<Text, &Text::Key> m_ByText;  // The first of the texts of each property key.
    KeyIndex<Text, &Text::GivenKey> m_ByKey;
    size_t m_Expected = 0;
};

}  // namespace tolvan
