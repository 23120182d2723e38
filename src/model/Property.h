#pragma once

#include <string>

#include "TolvanPropertyList.h"
#include "model/Item.h"
#include "platform/base/LazyArray.h"
#include "platform/com/Dual.h"

namespace tolvan {

inline constexpr Source kProperty{kClass, L"Property"};

// One row of the grid. It validates nothing and raises no events.
class Property final : public Dual<_Property, kProperty>, public Item {
public:
    // First, so that they take the room that Item leaves at its end: a property is one size class smaller.
    bool Enabled = false;
    bool AllowEdit = false;
    cPropertyAction Action = cActionEdit;
    std::wstring Key;
    std::wstring Name;
    Variant Value;
    Variant Default;
    std::wstring Description;
    Variant Tag;
    Variant Category;
    LazyArray<Variant, cExColor + 1> ExtendedParams;
    Variant Format;

    // The fields whose change does more than store. These throw.
    void SetValue(Variant value);
    void SetAction(cPropertyAction action);
    void SetExtendedParam(cExtendedParams slot, Variant value);
    void SetCategory(Variant key);

    std::wstring ExtendedText(cExtendedParams slot) const { return ExtendedParams[slot].ToText(); }

    STDMETHODIMP get_ExtendedParams(cExtendedParams slot, VARIANT* result) override;
    STDMETHODIMP put_ExtendedParams(cExtendedParams slot, VARIANT value) override;
    STDMETHODIMP get_Key(BSTR* result) override { return Get(L"Key", result, Key); }
    STDMETHODIMP put_Key(BSTR key) override;
    STDMETHODIMP get_Name(BSTR* result) override { return Get(L"Name", result, Name); }
    STDMETHODIMP put_Name(BSTR name) override { return Store(L"Name", Name, View(name)); }
    STDMETHODIMP get_Value(VARIANT* result) override { return Get(L"Value", result, Value); }
    STDMETHODIMP put_Value(VARIANT value) override;
    STDMETHODIMP putref_Value(VARIANT object) override { return Store(L"Value", Value, object); }
    STDMETHODIMP get_Default(VARIANT* result) override { return Get(L"Default", result, Default); }
    STDMETHODIMP put_Default(VARIANT value) override { return Store(L"Default", Default, value); }
    STDMETHODIMP get_Description(BSTR* result) override { return Get(L"Description", result, Description); }
    STDMETHODIMP put_Description(BSTR text) override {
        return Store(L"Description", Description, View(text));
    }
    STDMETHODIMP get_Action(cPropertyAction* result) override { return Get(L"Action", result, Action); }
    STDMETHODIMP put_Action(cPropertyAction action) override;
    STDMETHODIMP get_Tag(VARIANT* result) override { return Get(L"Tag", result, Tag); }
    STDMETHODIMP put_Tag(VARIANT tag) override;
    STDMETHODIMP get_Enabled(VARIANT_BOOL* result) override { return Get(L"Enabled", result, Enabled); }
    STDMETHODIMP put_Enabled(VARIANT_BOOL on) override { return Store(L"Enabled", Enabled, on != 0); }
    STDMETHODIMP get_AllowEdit(VARIANT_BOOL* result) override { return Get(L"AllowEdit", result, AllowEdit); }
    STDMETHODIMP put_AllowEdit(VARIANT_BOOL on) override { return Store(L"AllowEdit", AllowEdit, on != 0); }
    STDMETHODIMP get_Category(VARIANT* result) override { return Get(L"Category", result, Category); }
    STDMETHODIMP put_Category(VARIANT key) override;
    STDMETHODIMP get_Format(VARIANT* result) override { return Get(L"Format", result, Format); }
    STDMETHODIMP put_Format(VARIANT format) override { return Store(L"Format", Format, format); }

private:
    HRESULT Store(std::wstring_view member, auto& field, const auto& value) {
        return Perform(member, [&] {
            field = value;
            RequestRepaint();
        });
    }

    void Preset(cExtendedParams slot, const wchar_t* text);
    void KeepValueAmongChoices();
};

}  // namespace tolvan
