#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"

namespace tolvan {

// A late-bound object put together from lambdas.
class DynamicObject : public ComObject<IDispatch> {
public:
    // Gets the arguments in written order, references as they came; a put has its value last.
    // A thrown Failure reaches the caller as an error.
    using Member = std::function<Variant(std::span<VARIANT>)>;

    void Define(std::wstring name, Member member);
    // A property that stores what it is given.
    void DefineValue(std::wstring name, Variant initial);

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override;
    // The member defined first is the default member.
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override;

private:
    std::vector<std::pair<std::wstring, Member>> m_Members;
};

}  // namespace tolvan
