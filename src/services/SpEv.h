/*
 * Declares a COM class without fields, so it keeps nothing from one call to the next.
 */
#pragma once

#include "TolvanPropertyList.h"
#include "platform/com/Dual.h"

namespace tolvan {

// Dual takes this as a template argument, so it has to be a constant expression.
inline constexpr Source kSpEv{kClass, L"SpEv"};

// Small services for hosts. The library itself uses none of them.
class SpEv final : public Dual<_SpEv, kSpEv> {
public:
    STDMETHODIMP TextRead(BSTR* file, BSTR* result) override;
    STDMETHODIMP TextSave(BSTR* file, BSTR* text) override;
    STDMETHODIMP PlayMusic(BSTR* file) override;
    // `before` and `after` are optional texts put around each item, with a line break after
    // `after`.
    STDMETHODIMP ListSave(VARIANT* list, BSTR* file, VARIANT* before, VARIANT* after) override;
    STDMETHODIMP ListRead(VARIANT* list, BSTR* file) override;
    STDMETHODIMP FileExists(BSTR* file, VARIANT_BOOL* result) override;
    STDMETHODIMP ActiveXPTheme(cActiveXPTheme* result) override;
    STDMETHODIMP MouseButtonPressed(cMouseButton* result) override;
};

}  // namespace tolvan
