/*
 * Turns a host's calls on its property collection into changes of the shared Items, which lists
 * the properties and raises the events. Add can also arrive through InvokeDirect, which unpacks
 * the arguments by a fixed table and then calls the same Add.
 */
#pragma once

#include "model/Facade.h"
#include "platform/com/DirectCall.h"

namespace tolvan {

inline constexpr Source kProperties{kClass, L"Properties"};

// Hosts fill a grid with thousands of calls of Add, so it is read without the type library.
inline constexpr ParameterShape kAddParameters[] = {
    {VT_BSTR, false}, {VT_BSTR, true},    {VT_VARIANT, true}, {VT_VARIANT, true},
    {VT_I4, true},    {VT_VARIANT, true}, {VT_BSTR, true},
};
inline constexpr MethodShape kPropertiesAdd{1, L"Add", kAddParameters};

class Properties final : public Facade<_Properties, kProperties, _Property, Property> {
public:
    explicit Properties(Items& items) : Facade(items, items.PropertyCollection()) {}

    STDMETHODIMP Add(BSTR key, BSTR name, VARIANT value, VARIANT defaultValue, cPropertyAction action,
                     VARIANT category, BSTR description, _Property** result) override;
    STDMETHODIMP Remove(VARIANT key) override;
    STDMETHODIMP Clear() override;

private:
    bool InvokeDirect(DISPID member, WORD kind, const DISPPARAMS& parameters, VARIANT* result) override;
    // Gives the empty key while the grid has no categories, even for a number, which would
    // otherwise fail.
    std::wstring CategoryKey(const VARIANT& argument) const;
};

}  // namespace tolvan
