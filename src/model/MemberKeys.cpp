#include "model/MemberKeys.h"

#include <utility>

#include "platform/base/Numbers.h"
#include "platform/com/KeyedCollection.h"
#include "platform/com/VariantEnumerator.h"

namespace tolvan {

// An entry outlives its property's place in the list only in a list that is being emptied.
std::wstring_view MemberKeys::Entry::Key() const {
    if (m_Text) return m_Text->Key;
    return m_Member->IsListed() ? m_Member->ListedKey() : m_Member->Key();
}

const std::vector<MemberKeys::Entry>& MemberKeys::Entries() const {
    Used();
    if (m_Entries.Compact()) Number();
    return m_Entries.Entries();
}

// Each entry knows its slot, so that it leaves without a search.
void MemberKeys::Number() const {
    const std::vector<Entry>& entries = m_Entries.Entries();
    for (size_t slot = 0; slot < entries.size(); ++slot) {
        const Entry& entry = entries[slot];
        if (entry.m_Text) {
            entry.m_Text->Slot = slot;
        } else {
            entry.m_Member->MemberSlot = slot;
        }
    }
}

// A property that has just been listed, or has just left another category, has no entry here yet.
void MemberKeys::Join(Property& property) {
    Used();
    const size_t count = m_Entries.Count();
    Admit(property);
    if (m_Entries.Count() != count) Changed();
}

void MemberKeys::Admit(Property& property) {
    if (m_Expected != 0) m_Entries.MakeRoomFor(std::exchange(m_Expected, 0));
    if (m_ByText.Count() != 0 && m_ByText.Find(property.ListedKey())) return;
    m_Entries.MakeRoomFor(1);
    property.MemberSlot = m_Entries.Slots();
    m_Entries.PushBack(Entry(property));
}

void MemberKeys::Append(std::wstring key) {
    Used();
    Insert(m_Entries.Count(), std::move(key), Variant::Missing());
    Changed();
}

void MemberKeys::Leave(Property& property) {
    Used();
    const size_t count = m_Entries.Count();
    const size_t slot = property.MemberSlot;
    if (slot < m_Entries.Slots() && m_Entries[slot].m_Member.Get() == &property) Erase(slot);
    while (const Text* text = m_ByText.Find(property.ListedKey())) Erase(text->Slot);
    if (m_Entries.Count() != count) Changed();
}

// The texts are made first, so that a failure changes nothing.
void MemberKeys::KeepAsTexts() {
    const std::vector<Entry>& entries = Entries();
    std::vector<std::unique_ptr<Text>> texts;
    for (const Entry& entry : entries) {
        if (!entry.m_Text) texts.push_back(std::make_unique<Text>(Text{.Key = std::wstring(entry.Key())}));
    }
    m_ByText.MakeRoomFor(m_ByText.Count() + texts.size());
    auto text = texts.begin();
    for (size_t slot = 0; slot < entries.size(); ++slot) {
        Entry& entry = m_Entries[slot];
        if (entry.m_Text) continue;
        entry.m_Member = nullptr;
        entry.m_Text = std::move(*text++);
        entry.m_Text->Slot = slot;
        Link(*entry.m_Text);
    }
}

void MemberKeys::Clear() {
    Used();
    m_Entries.Clear();
    m_ByText = {};
    m_ByKey = {};
    Changed();
}

const MemberKeys::Text& MemberKeys::Given(std::wstring_view key) const {
    const Text* text = m_ByKey.Find(key);
    if (!text) throw Failure(kInvalidArgument);
    return *text;
}

size_t MemberKeys::SlotOf(const Variant& index) const {
    if (index.IsObject()) return SlotOf(index.Plain());
    if (index.IsText()) return Given(View(index.bstrVal)).Slot;
    return m_Entries.SlotAt(tolvan::OffsetOf(index.ToInt32(), m_Entries.Count()));
}

std::wstring_view MemberKeys::KeyAt(const Variant& index) const {
    if (index.IsObject()) return KeyAt(index.Plain());
    return index.IsText() ? std::wstring_view(Given(View(index.bstrVal)).Key)
                          : m_Entries[SlotOf(index)].Key();
}

size_t MemberKeys::PlaceFor(const Variant& before, const Variant& after) const {
    if (!before.IsMissing() && !after.IsMissing()) throw Failure(kInvalidArgument);
    if (!before.IsMissing()) return m_Entries.PositionOf(SlotOf(before));
    if (!after.IsMissing()) return m_Entries.PositionOf(SlotOf(after)) + 1;
    return m_Entries.Count();
}

// Everything that can fail comes before the first change. An entry at the end takes a new slot; one before
// others closes the holes up and moves those after it, as inserting into any list does.
void MemberKeys::Insert(size_t position, std::wstring item, const Variant& key) {
    if (!key.IsMissing() && !key.IsText()) throw Failure(kTypeMismatch);
    m_Entries.MakeRoomFor(1);
    m_ByText.MakeRoomFor(m_ByText.Count() + 1);
    auto text = std::make_unique<Text>(Text{.Key = std::move(item)});
    if (key.IsText()) {
        m_ByKey.MakeRoomFor(m_ByKey.Count() + 1);
        text->CollectionKey = std::make_unique<const std::wstring>(View(key.bstrVal));
        if (m_ByKey.Find(*text->CollectionKey)) throw Failure(kDuplicateKey);
        m_ByKey.Insert(*text);
    }
    Link(*text);
    if (position == m_Entries.Count()) {
        text->Slot = m_Entries.Slots();
        m_Entries.PushBack(Entry(std::move(text)));
    } else {
        m_Entries.Insert(position, Entry(std::move(text)));
        Number();
    }
}

void MemberKeys::Erase(size_t slot) {
    const Entry erased = m_Entries.Erase(slot);
    if (erased.m_Text) {
        if (erased.m_Text->CollectionKey) m_ByKey.Erase(*erased.m_Text);
        Unlink(*erased.m_Text);
    }
    if (m_Entries.Holes() > m_Entries.Count()) Entries();
}

// There must be room in the index.
void MemberKeys::Link(Text& text) {
    Text* first = m_ByText.Find(text.Key);
    if (!first) {
        m_ByText.Insert(text);
        return;
    }
    text.Previous = first;
    text.Next = first->Next;
    if (first->Next) first->Next->Previous = &text;
    first->Next = &text;
}

// The next text of the same key takes the place of the first in the index.
void MemberKeys::Unlink(const Text& text) {
    if (text.Next) text.Next->Previous = text.Previous;
    if (text.Previous) {
        text.Previous->Next = text.Next;
        return;
    }
    m_ByText.Erase(text);
    if (text.Next) m_ByText.Insert(*text.Next);
}

HRESULT MemberKeys::get_Item(VARIANT index, VARIANT* result) {
    return Answer(L"Item", result, [&] {
        Used();
        return Variant(KeyAt(index));
    });
}

HRESULT MemberKeys::Add(VARIANT item, VARIANT key, VARIANT before, VARIANT after) {
    return Perform(L"Add", [&] {
        Used();
        // Converting may run the host's code, so it comes before any change.
        std::wstring text = Variant(item).ToText();
        Insert(PlaceFor(before, after), std::move(text), key);
        Changed();
    });
}

HRESULT MemberKeys::get_Count(LONG* result) {
    return Answer(L"Count", result, [&] {
        Used();
        return Narrow<LONG>(m_Entries.Count());
    });
}

HRESULT MemberKeys::Remove(VARIANT index) {
    return Perform(L"Remove", [&] {
        Used();
        Erase(SlotOf(index));
        Changed();
    });
}

HRESULT MemberKeys::get__NewEnum(IUnknown** result) {
    return Answer(L"_NewEnum", result, [&] {
        Used();
        std::vector<Variant> items;
        items.reserve(m_Entries.Count());
        for (const std::wstring_view key : Keys()) items.emplace_back(key);
        return Make<VariantEnumerator>(std::move(items));
    });
}

}  // namespace tolvan
