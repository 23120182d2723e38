#include "model/Properties.h"

namespace tolvan {
namespace {

Variant OrEmptyText(const VARIANT& argument) {
    return IsMissing(argument) ? Variant::EmptyText() : Variant(argument);
}

}  // namespace

HRESULT Properties::Add(BSTR key, BSTR name, VARIANT value, VARIANT defaultValue, cPropertyAction action,
                        VARIANT category, BSTR description, _Property** result) {
    return Answer(L"Add", result, [&] {
        const ComPtr<Property> property = NewProperty(View(key), View(name));
        property->SetDescription(View(description));
        const bool font = action == cActionFont;
        bool added = false;
        Guarded(
            kProperties, L"Add", [&] { property->SetAction(action); },
            [&] { property->Value = font ? AllItems().Owner().ParentFont() : OrEmptyText(value).Plain(); },
            [&] {
                property->SetDefault(font ? OrEmptyText(defaultValue) : OrEmptyText(defaultValue).Plain());
            },
            [&] { property->KeepCategory(CategoryKey(category)); },
            [&] { added = AllItems().Add(property); });
        return added ? property : nullptr;
    });
}

bool Properties::InvokeDirect(DISPID member, WORD kind, const DISPPARAMS& parameters, VARIANT* result) {
    VARIANT a[std::size(kAddParameters)];
    if (!ReadDirect(kPropertiesAdd, member, kind, parameters, a)) return false;
    ComPtr<_Property> added;
    Add(a[0].bstrVal, a[1].bstrVal, a[2], a[3], static_cast<cPropertyAction>(a[4].lVal), a[5], a[6].bstrVal,
        added.GetAddressOf());
    if (result) {
        VariantInit(result);
        result->vt = VT_DISPATCH;
        result->pdispVal = added.Detach();
    }
    return true;
}

// A category is named by its object, its key or its position. Only a number that names none is a failure.
std::wstring Properties::CategoryKey(const VARIANT& argument) const {
    const ItemList<Category>& categories = AllItems().CategoryCollection();
    if (categories.Count() == 0) return {};
    // Nearly every host passes the key itself, which needs no copy; a reference to it is read below.
    if (argument.vt == VT_BSTR && categories.Find(View(argument.bstrVal)))
        return std::wstring(View(argument.bstrVal));

    const Variant category(argument);
    if (category.IsText() && categories.Find(View(category.bstrVal)))
        return std::wstring(View(category.bstrVal));
    if (category.IsNumeric()) return std::wstring(categories.At(category)->ListedKey());

    const ComPtr<_Category> object = category.IsObject() ? Query<_Category>(category.punkVal) : nullptr;
    Variant key = Variant::EmptyText();
    if (object) Check(object->get_Key(&key.bstrVal));
    return key.ToText();
}

HRESULT Properties::Remove(VARIANT key) {
    return Perform(L"Remove", [&] {
        const ComPtr<Property> property = FetchItem(kProperties, AllItems().PropertyCollection(), key);
        if (property) AllItems().Remove(*property.Get());
    });
}

HRESULT Properties::Clear() {
    return Perform(L"Clear", [&] { AllItems().ClearProperties(); });
}

}  // namespace tolvan
