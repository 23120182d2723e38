#pragma once

#include "model/Facade.h"

namespace tolvan {

inline constexpr Source kProperties{kClass, L"Properties"};

class Properties final : public Facade<_Properties, kProperties, _Property, Property> {
public:
    explicit Properties(Items& items) : Facade(items, items.PropertyCollection()) {}

    STDMETHODIMP Add(BSTR key, BSTR name, VARIANT value, VARIANT defaultValue, cPropertyAction action,
                     VARIANT category, BSTR description, _Property** result) override;
    STDMETHODIMP Remove(VARIANT key) override;
    STDMETHODIMP Clear() override;

private:
    Variant CategoryKey(Variant category) const;
};

}  // namespace tolvan
