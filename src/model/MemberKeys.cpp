#include "model/MemberKeys.h"

#include <algorithm>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/com/VariantEnumerator.h"

namespace tolvan {

// An entry outlives its property's place in the list only in a list that is being emptied.
std::wstring_view MemberKeys::Entry::Key() const {
    if (m_Text) return m_Text->first;
    return m_Member->IsListed() ? m_Member->ListedKey() : m_Member->Key();
}

// A property that has just been listed, or has just left another category, has no entry here yet.
void MemberKeys::Join(Property& property) {
    if (m_ByText.Find(property.ListedKey())) return;
    m_Entries.emplace_back(property);
    Changed();
}

void MemberKeys::Append(std::wstring key) {
    Insert(m_Entries.size(), std::move(key), Variant::Missing());
    Changed();
}

void MemberKeys::RemoveKey(std::wstring_view key) {
    if (const Text* indexed = m_ByText.Find(key)) m_ByText.Erase(*indexed);
    const size_t count = m_Entries.size();
    std::erase_if(m_Entries, [&](const Entry& entry) {
        if (!EqualsIgnoringCase(entry.Key(), key)) return false;
        if (entry.m_Text && entry.m_Text->second) m_ByKey.Remove(Variant(*entry.m_Text->second));
        return true;
    });
    if (m_Entries.size() != count) Changed();
}

// The texts are made first, so that a failure changes nothing.
void MemberKeys::KeepAsTexts() {
    std::vector<std::unique_ptr<Text>> texts;
    for (const Entry& entry : m_Entries) {
        if (!entry.m_Text) texts.push_back(std::make_unique<Text>(std::wstring(entry.Key()), nullptr));
    }
    m_ByText.MakeRoomFor(m_ByText.Count() + texts.size());
    auto text = texts.begin();
    for (Entry& entry : m_Entries) {
        if (entry.m_Text) continue;
        entry.m_Member = nullptr;
        entry.m_Text = std::move(*text++);
        m_ByText.Insert(*entry.m_Text);
    }
}

void MemberKeys::Clear() {
    m_Entries.clear();
    m_ByText = {};
    m_ByKey = {};
    Changed();
}

size_t MemberKeys::OffsetOf(const Variant& index) const {
    if (index.IsObject()) return OffsetOf(index.Plain());
    if (!index.IsText()) return tolvan::OffsetOf(index.ToInt32(), m_Entries.size());
    const Text* text = m_ByKey.At(index).second;
    return std::ranges::find(m_Entries, text, [](const Entry& entry) { return entry.m_Text.get(); }) -
           m_Entries.begin();
}

std::wstring_view MemberKeys::KeyAt(const Variant& index) const {
    if (index.IsObject()) return KeyAt(index.Plain());
    return index.IsText() ? m_ByKey.At(index).second->first : m_Entries[OffsetOf(index)].Key();
}

size_t MemberKeys::PlaceFor(const Variant& before, const Variant& after) const {
    if (!before.IsMissing() && !after.IsMissing()) throw Failure(kInvalidArgument);
    if (!before.IsMissing()) return OffsetOf(before);
    if (!after.IsMissing()) return OffsetOf(after) + 1;
    return m_Entries.size();
}

// Everything that can fail comes before the first change.
void MemberKeys::Insert(size_t offset, std::wstring item, const Variant& key) {
    if (!key.IsMissing() && !key.IsText()) throw Failure(kTypeMismatch);
    if (m_Entries.size() == m_Entries.capacity()) m_Entries.reserve(2 * m_Entries.size() + 1);
    m_ByText.MakeRoomFor(m_ByText.Count() + 1);
    auto text = std::make_unique<Text>(std::move(item), nullptr);
    if (key.IsText()) text->second = &m_ByKey.Add(std::wstring(View(key.bstrVal)), text.get()).first;
    m_ByText.Insert(*text);
    m_Entries.insert(m_Entries.begin() + static_cast<ptrdiff_t>(offset), Entry(std::move(text)));
}

void MemberKeys::Erase(size_t offset) {
    if (const Text* text = m_Entries[offset].m_Text.get()) {
        if (text->second) m_ByKey.Remove(Variant(*text->second));
        Unindex(*text);
    }
    m_Entries.erase(m_Entries.begin() + static_cast<ptrdiff_t>(offset));
}

// Another text of the same property key takes the place of this one in the index.
void MemberKeys::Unindex(const Text& text) {
    if (m_ByText.Find(text.first) != &text) return;
    m_ByText.Erase(text);
    for (const Entry& other : m_Entries) {
        if (other.m_Text && other.m_Text.get() != &text &&
            EqualsIgnoringCase(other.m_Text->first, text.first)) {
            m_ByText.Insert(*other.m_Text);
            return;
        }
    }
}

HRESULT MemberKeys::get_Item(VARIANT index, VARIANT* result) {
    return Answer(L"Item", result, [&] { return Variant(KeyAt(index)); });
}

HRESULT MemberKeys::Add(VARIANT item, VARIANT key, VARIANT before, VARIANT after) {
    return Perform(L"Add", [&] {
        // Converting may run the host's code, so it comes before any change.
        std::wstring text = Variant(item).ToText();
        Insert(PlaceFor(before, after), std::move(text), key);
        Changed();
    });
}

HRESULT MemberKeys::get_Count(LONG* result) {
    return Answer(L"Count", result, [&] { return Narrow<LONG>(m_Entries.size()); });
}

HRESULT MemberKeys::Remove(VARIANT index) {
    return Perform(L"Remove", [&] {
        Erase(OffsetOf(index));
        Changed();
    });
}

HRESULT MemberKeys::get__NewEnum(IUnknown** result) {
    return Answer(L"_NewEnum", result, [&] {
        std::vector<Variant> items;
        items.reserve(m_Entries.size());
        for (const std::wstring_view key : Keys()) items.emplace_back(key);
        return Make<VariantEnumerator>(std::move(items));
    });
}

}  // namespace tolvan
