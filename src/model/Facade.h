#pragma once

#include <utility>

#include "model/Items.h"
#include "platform/base/Numbers.h"

namespace tolvan {

// The members that Properties and Categories share. A facade holds no data; it works on its grid's list.
template <class Interface, const Source& kSource, class ItemInterface, class T>
class Facade : public Dual<Interface, kSource> {
public:
    STDMETHODIMP get_Count(LONG* result) override {
        return this->Answer(L"Count", result, [&] { return Narrow<LONG>(m_List.Count()); });
    }

    STDMETHODIMP get_Item(VARIANT key, ItemInterface** result) override {
        return this->Answer(L"Item", result, [&] { return m_List.At(key); });
    }

    STDMETHODIMP Exist(VARIANT key, VARIANT_BOOL* result) override {
        return this->Answer(L"Exist", result, [&] {
            bool found = false;
            Attempt([&] {
                const Variant wanted(key);  // A miss by key is common, and too common to throw for.
                found = wanted.IsText() ? m_List.Find(View(wanted.bstrVal)) != nullptr
                                        : m_List.At(wanted).Get() != nullptr;
            });
            return found;
        });
    }

protected:
    Facade(Items& items, const ItemList<T>& list) : m_Items(&items), m_List(list) {}

    Items& AllItems() const { return *m_Items.Get(); }

private:
    NameCache* Names() override { return &m_Names; }

    ComPtr<Items> m_Items;
    const ItemList<T>& m_List;
    NameCache m_Names;
};

// The item for a key or a position; none, after a report in the name of the facade's Item, when there is
// none.
template <class T>
ComPtr<T> FetchItem(const Source& facade, const ItemList<T>& list, const VARIANT& key) {
    ComPtr<T> item;
    Guarded(facade, L"Item", [&] { item = list.At(key); });
    return item;
}

}  // namespace tolvan
