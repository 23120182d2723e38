#pragma once

#include <string>
#include <vector>

#include "TolvanPropertyList.h"
#include "platform/base/Event.h"
#include "platform/com/Dual.h"

namespace tolvan {

inline constexpr Source kMemberKeys{kClass, L"MemberKeys"};

// The keys of a category's properties, in the order in which they joined. A host holds the list itself.
class MemberKeys final : public Dual<_MemberKeys, kMemberKeys> {
public:
    const std::vector<std::wstring>& Keys() const { return m_Keys; }
    void Append(std::wstring key);
    // Removes the first entry that is the key, in whatever case.
    void RemoveKey(std::wstring_view key);
    void Clear();

    Event<> Changed;

    STDMETHODIMP get_Item(VARIANT index, VARIANT* result) override;
    STDMETHODIMP Add(VARIANT key) override;
    STDMETHODIMP get_Count(LONG* result) override;
    STDMETHODIMP Remove(VARIANT index) override;
    STDMETHODIMP get__NewEnum(IUnknown** result) override;

private:
    std::vector<std::wstring>::iterator At(const Variant& index);

    std::vector<std::wstring> m_Keys;
};

}  // namespace tolvan
