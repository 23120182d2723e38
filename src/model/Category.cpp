/*
 * Carries a category's changes to the grid's list and asks for repaints. A category outside a list
 * keeps its new values and notifies nobody.
 */
#include "model/Category.h"

#include "model/Items.h"

namespace tolvan {

Category::Category() {
    // Both callbacks hold a bare pointer to this category, which is why the destructor has to
    // clear them.
    m_Members->Changed = [this] { RowsChanged(); };
    m_Members->Used = [this] {
        if (IsListed()) List()->JoinWaiting();
    };
}

// A host may keep the list longer than the category.
Category::~Category() {
    m_Members->Changed = nullptr;
    m_Members->Used = nullptr;
}

void Category::RowsChanged() {
    if (IsListed()) List()->RowsChanged();
}

void Category::SetOpened(bool opened) {
    // Set first, so that the list finds the new state when it is told.
    m_Opened = opened;
    if (IsListed()) List()->OpeningChanged(*this);
    RequestRepaint();
}

std::wstring Category::GetPropertiesKey() const {
    std::wstring text;
    for (const std::wstring_view key : m_Members->Keys()) text.append(key).append(L"|");
    return text;
}

HRESULT Category::put_Key(BSTR key) {
    // A listed category stays filed under its old key; see ListedKey.
    return Perform(L"Key", [&] { SetKey(View(key)); });
}

HRESULT Category::put_Enabled(VARIANT_BOOL enabled) {
    Enabled = enabled != VARIANT_FALSE;
    return S_OK;
}

HRESULT Category::put_Name(BSTR name) {
    return Perform(L"Name", [&] {
        SetName(View(name));
        RequestRepaint();
    });
}

HRESULT Category::put_Opened(VARIANT_BOOL opened) {
    return Perform(L"Opened", [&] { SetOpened(opened != VARIANT_FALSE); });
}

}  // namespace tolvan
