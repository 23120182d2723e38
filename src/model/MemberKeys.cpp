#include "model/MemberKeys.h"

#include <algorithm>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/com/KeyedCollection.h"
#include "platform/com/VariantEnumerator.h"

namespace tolvan {

void MemberKeys::Append(std::wstring key) {
    m_Keys.push_back(std::move(key));
    Changed();
}

void MemberKeys::RemoveKey(std::wstring_view key) {
    const auto entry =
        std::ranges::find_if(m_Keys, [&](const auto& each) { return EqualsIgnoringCase(each, key); });
    if (entry != m_Keys.end()) m_Keys.erase(entry);
    Changed();
}

void MemberKeys::Clear() {
    m_Keys.clear();
    Changed();
}

// The entries have positions but no keys of their own, so a text finds none.
std::vector<std::wstring>::iterator MemberKeys::At(const Variant& index) {
    if (index.IsText()) throw Failure(kInvalidArgument);
    const long position = index.ToInt32();
    return m_Keys.begin() + static_cast<ptrdiff_t>(OffsetOf(position, m_Keys.size()));
}

HRESULT MemberKeys::get_Item(VARIANT index, VARIANT* result) {
    return Answer(L"Item", result, [&] { return Variant(*At(index)); });
}

HRESULT MemberKeys::Add(VARIANT key) {
    return Perform(L"Add", [&] { Append(Variant(key).ToText()); });
}

HRESULT MemberKeys::get_Count(LONG* result) {
    return Answer(L"Count", result, [&] { return Narrow<LONG>(m_Keys.size()); });
}

HRESULT MemberKeys::Remove(VARIANT index) {
    return Perform(L"Remove", [&] {
        m_Keys.erase(At(index));
        Changed();
    });
}

HRESULT MemberKeys::get__NewEnum(IUnknown** result) {
    return Answer(L"_NewEnum", result, [&] {
        return Make<VariantEnumerator>(std::vector<Variant>(m_Keys.begin(), m_Keys.end()));
    });
}

}  // namespace tolvan
