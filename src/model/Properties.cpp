#include "model/Properties.h"

#include <algorithm>

namespace tolvan {
namespace {

Variant OrEmptyText(const VARIANT& argument) {
    return IsMissing(argument) ? Variant::EmptyText() : Variant(argument);
}

// An object gives its default member; Nothing has none, and holds no value, as Null does.
Variant ValueOf(const VARIANT& argument) {
    Variant value = OrEmptyText(argument);
    return value.IsObject() && !value.punkVal ? value : std::move(value).Plain();
}

// A category of this grid is listed under the key that it was added with, whatever its Key says by now.
std::wstring KeyOf(_Category& object, const ItemList<Category>& categories) {
    Variant key = Variant::EmptyText();
    Check(object.get_Key(&key.bstrVal));
    const Category* named = categories.Find(View(key.bstrVal));
    if (named && static_cast<const _Category*>(named) == &object) return std::wstring(named->ListedKey());
    const auto& all = categories.InOrderOfAdding();
    const auto listed = std::ranges::find(all, &object, [](const ComPtr<Category>& category) {
        return static_cast<_Category*>(category.Get());
    });
    return listed == all.end() ? key.ToText() : std::wstring((*listed)->ListedKey());
}

}  // namespace

HRESULT Properties::Add(BSTR key, BSTR name, VARIANT value, VARIANT defaultValue, cPropertyAction action,
                        VARIANT category, BSTR description, _Property** result) {
    return Answer(L"Add", result, [&] {
        AllItems().PropertyCollection().Prefetch(View(key));
        const ComPtr<Property> property = NewProperty(View(key), View(name));
        property->SetDescription(View(description));
        const bool font = action == cActionFont;
        bool added = false;
        Guarded(
            kProperties, L"Add", [&] { property->SetAction(action); },
            [&] { property->Value = font ? AllItems().Owner().ParentFont() : ValueOf(value); },
            [&] { property->SetDefault(font ? OrEmptyText(defaultValue) : ValueOf(defaultValue)); },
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

// A category is named by its object, its key or its position. Only a number that names none is a failure; a
// text is always a key, also when it reads as a number.
std::wstring Properties::CategoryKey(const VARIANT& argument) const {
    const ItemList<Category>& categories = AllItems().CategoryCollection();
    if (categories.Count() == 0) return {};
    // Nearly every host passes the key itself, which needs no copy; a reference to it is read below.
    if (argument.vt == VT_BSTR && AllItems().FindCategory(View(argument.bstrVal)))
        return std::wstring(View(argument.bstrVal));

    const Variant category(argument);
    if (category.IsText())
        return categories.Find(View(category.bstrVal)) ? std::wstring(View(category.bstrVal)) : L"";
    if (category.IsNumeric()) return std::wstring(categories.At(category)->ListedKey());
    const ComPtr<_Category> object = category.IsObject() ? Query<_Category>(category.punkVal) : nullptr;
    return object ? KeyOf(*object.Get(), categories) : L"";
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
