#include "model/MemberKeys.h"

#include <algorithm>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/com/VariantEnumerator.h"

namespace tolvan {

void MemberKeys::Append(std::wstring key) {
    Insert(m_Entries.size(), std::move(key), Variant::Missing());
    Changed();
}

void MemberKeys::Join(std::wstring key) {
    if (!m_ByItem.Find(key)) Append(std::move(key));
}

void MemberKeys::RemoveKey(std::wstring_view key) {
    const Entry* indexed = m_ByItem.Find(key);
    if (!indexed) return;
    m_ByItem.Erase(*indexed);
    std::erase_if(m_Entries, [&](const std::unique_ptr<Entry>& entry) {
        if (!EqualsIgnoringCase(entry->first, key)) return false;
        if (entry->second) m_ByKey.Remove(Variant(*entry->second));
        return true;
    });
    Changed();
}

void MemberKeys::Clear() {
    m_Entries.clear();
    m_ByItem = {};
    m_ByKey = {};
    Changed();
}

const MemberKeys::Entry& MemberKeys::At(const Variant& index) const {
    if (index.IsObject()) return At(index.Plain());
    if (!index.IsText()) return *m_Entries[tolvan::OffsetOf(index.ToInt32(), m_Entries.size())];
    const auto* keyed = m_ByKey.Find(View(index.bstrVal));
    if (!keyed) throw Failure(kInvalidArgument);
    return *keyed->second;
}

size_t MemberKeys::OffsetOf(const Entry& entry) const {
    return std::ranges::find(m_Entries, &entry, &std::unique_ptr<Entry>::get) - m_Entries.begin();
}

size_t MemberKeys::PlaceFor(const Variant& before, const Variant& after) const {
    if (!before.IsMissing() && !after.IsMissing()) throw Failure(kInvalidArgument);
    if (!before.IsMissing()) return OffsetOf(At(before));
    if (!after.IsMissing()) return OffsetOf(At(after)) + 1;
    return m_Entries.size();
}

// Everything that can fail comes before the first change.
void MemberKeys::Insert(size_t offset, std::wstring item, const Variant& key) {
    if (!key.IsMissing() && !key.IsText()) throw Failure(kTypeMismatch);
    if (m_Entries.size() == m_Entries.capacity()) m_Entries.reserve(2 * m_Entries.size() + 1);
    m_ByItem.MakeRoomFor(m_Entries.size() + 1);
    auto entry = std::make_unique<Entry>(std::move(item), nullptr);
    if (key.IsText()) entry->second = &m_ByKey.Add(std::wstring(View(key.bstrVal)), entry.get()).first;
    m_ByItem.Insert(*entry);
    m_Entries.insert(m_Entries.begin() + static_cast<ptrdiff_t>(offset), std::move(entry));
}

// Another entry of the same property key takes the place of this one in the index.
void MemberKeys::Erase(size_t offset) {
    const Entry& entry = *m_Entries[offset];
    if (entry.second) m_ByKey.Remove(Variant(*entry.second));
    if (m_ByItem.Find(entry.first) == &entry) {
        m_ByItem.Erase(entry);
        for (const auto& other : m_Entries) {
            if (other.get() != &entry && EqualsIgnoringCase(other->first, entry.first)) {
                m_ByItem.Insert(*other);
                break;
            }
        }
    }
    m_Entries.erase(m_Entries.begin() + static_cast<ptrdiff_t>(offset));
}

HRESULT MemberKeys::get_Item(VARIANT index, VARIANT* result) {
    return Answer(L"Item", result, [&] { return Variant(At(index).first); });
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
        Erase(OffsetOf(At(index)));
        Changed();
    });
}

HRESULT MemberKeys::get__NewEnum(IUnknown** result) {
    return Answer(L"_NewEnum", result, [&] {
        std::vector<Variant> items;
        items.reserve(m_Entries.size());
        for (const std::wstring& key : Keys()) items.emplace_back(key);
        return Make<VariantEnumerator>(std::move(items));
    });
}

}  // namespace tolvan
