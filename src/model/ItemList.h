#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/Item.h"
#include "model/SortByTextName.h"
#include "platform/base/KeyIndex.h"
#include "platform/base/TextStore.h"
#include "platform/com/KeyedCollection.h"

namespace tolvan {

// The properties or the categories of a grid: a collection in the order of adding and an index in the order
// of display, always in step. The items are found by the keys that they are listed under, whose characters
// the list keeps together with the names, in a few large blocks.
template <class T>
class ItemList {
public:
    struct tItem {
        std::wstring_view Name;  // The name that the item had when it was added, which it is sorted by.
        T* Item;
    };

    size_t Count() const { return m_Order.size(); }
    const std::vector<ComPtr<T>>& InOrderOfAdding() const { return m_Order; }
    // The same, for a walk that runs the host's code, as reading or releasing an object value does.
    std::vector<ComPtr<T>> Snapshot() const { return m_Order; }
    const std::vector<tItem>& Index() const { return m_Index; }

    T* Find(std::wstring_view key) const { return m_ByKey.Find(key); }
    // Fails with error 5 for an unknown key and 9 for a position out of range.
    ComPtr<T> At(const Variant& keyOrPosition) const {
        return &ByKeyOrPosition(
            keyOrPosition, Count(), [&](std::wstring_view key) { return Find(key); },
            [&](size_t offset) -> T& { return *m_Order[offset].Get(); });
    }

private:
    friend class Items;

    // Fails with error 457 when the key is in use, and then changes nothing.
    void Add(Items& owner, const ComPtr<T>& item) {
        if (m_Index.size() == m_Index.capacity()) m_Index.reserve(2 * m_Index.size() + 1);
        if (m_Order.size() == m_Order.capacity()) m_Order.reserve(2 * m_Order.size() + 1);
        m_ByKey.MakeRoomFor(Count() + 1);
        m_Texts.MakeRoomFor(item->Key().size() + item->Name().size());
        item->SetControl(&owner, item->Key());  // Until the list has a copy of its own.
        if (!m_ByKey.Insert(*item.Get())) {
            item->SetControl(nullptr, {});
            throw Failure(kDuplicateKey);
        }
        item->MoveListedKey(m_Texts.Keep(item->Key()));
        const std::wstring_view name = m_Texts.Keep(item->Name());
        m_Order.push_back(item);
        m_Index.push_back({name, item.Get()});
        m_Sorted = false;
        m_TextsInUse += item->ListedKey().size() + name.size();
    }

    // Tells whether other entries of the index had to move up.
    bool Remove(T& item) {
        const ComPtr<T> removed(&item);  // Dies once the lists are in order again.
        m_ByKey.Erase(item);
        m_Order.erase(std::ranges::find(m_Order, &item, &ComPtr<T>::Get));
        const auto entry = std::ranges::find(m_Index, &item, &tItem::Item);
        m_TextsInUse -= item.ListedKey().size() + entry->Name.size();
        item.SetControl(nullptr, {});
        const bool moved = m_Index.erase(entry) != m_Index.end();
        if (m_Texts.Kept() > 2 * m_TextsInUse + kTextsLeftOver) KeepTextsAnew();
        return moved;
    }

    // Once most of the texts are those of removed items. It is linear, like the removal itself, and changes
    // nothing when it fails.
    void KeepTextsAnew() {
        TextStore texts;
        std::vector<tItem> index = m_Index;
        for (tItem& entry : index) entry.Name = texts.Keep(entry.Name);
        std::vector<std::wstring_view> keys;
        keys.reserve(m_Order.size());
        for (const ComPtr<T>& item : m_Order) keys.push_back(texts.Keep(item->ListedKey()));
        for (size_t offset = 0; offset < keys.size(); ++offset) m_Order[offset]->MoveListedKey(keys[offset]);
        m_Index = std::move(index);
        m_Texts = std::move(texts);
    }

    // Hands the items over, since releasing their values may run the host's code.
    [[nodiscard]] std::vector<ComPtr<T>> Clear() {
        for (const ComPtr<T>& item : m_Order) item->SetControl(nullptr, {});
        m_ByKey = {};
        m_Index = std::vector<tItem>();
        m_Texts = {};
        m_TextsInUse = 0;
        m_Sorted = true;
        return std::exchange(m_Order, {});
    }

    // Tells whether the index may have changed. Equal names take new places at every sort.
    bool Sort() {
        if (m_Sorted) return false;
        m_Sorted = !SortByTextName(std::span(m_Index));
        return true;
    }

    static constexpr size_t kTextsLeftOver = 65'536;  // Characters that may stay behind in any case.

    KeyIndex<T, &Item::ListedKey> m_ByKey;
    std::vector<ComPtr<T>> m_Order;
    std::vector<tItem> m_Index;
    TextStore m_Texts;
    size_t m_TextsInUse = 0;
    bool m_Sorted = true;  // In the order of names, no two the same.
};

}  // namespace tolvan
