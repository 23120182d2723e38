#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/Item.h"
#include "model/SortByTextName.h"
#include "platform/base/HoleVector.h"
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

        explicit operator bool() const { return Item != nullptr; }
    };

    size_t Count() const { return m_Order.Count(); }
    const std::vector<ComPtr<T>>& InOrderOfAdding() const {
        if (m_Order.Compact()) NumberOrder();
        return m_Order.Entries();
    }
    // The same, for a walk that runs the host's code, as reading or releasing an object value does.
    std::vector<ComPtr<T>> Snapshot() const { return InOrderOfAdding(); }
    const std::vector<tItem>& Index() const {
        if (m_Index.Compact()) NumberIndex();
        return m_Index.Entries();
    }

    T* Find(std::wstring_view key) const { return m_ByKey.Find(key); }
    // Before finding or adding the key, with other work between.
    void Prefetch(std::wstring_view key) const { m_ByKey.Prefetch(key); }
    // Fails with error 5 for an unknown key and 9 for a position out of range.
    ComPtr<T> At(const Variant& keyOrPosition) const {
        return &ByKeyOrPosition(
            keyOrPosition, Count(), [&](std::wstring_view key) { return Find(key); },
            [&](size_t offset) -> T& { return *m_Order[m_Order.SlotAt(offset)].Get(); });
    }

private:
    friend class Items;

    // Fails with error 457 when the key is in use, and then changes nothing.
    void Add(Items& owner, const ComPtr<T>& item) {
        m_Index.MakeRoomFor(1);
        m_Order.MakeRoomFor(1);
        m_ByKey.MakeRoomFor(Count() + 1);
        m_Texts.MakeRoomFor(item->Key().size() + item->Name().size());
        item->SetControl(&owner, item->Key());  // Until the list has a copy of its own.
        if (!m_ByKey.Insert(*item.Get())) {
            item->SetControl(nullptr, {});
            throw Failure(kDuplicateKey);
        }
        item->MoveListedKey(m_Texts.Keep(item->Key()));
        const std::wstring_view name = m_Texts.Keep(item->Name());
        item->m_OrderSlot = m_Order.Slots();
        m_Order.PushBack(item);
        item->m_IndexSlot = m_Index.Slots();
        m_Index.PushBack({name, item.Get()});
        m_Sorted = false;
        m_TextsInUse += item->ListedKey().size() + name.size();
    }

    // Tells whether entries of the index came after the item's. Each list leaves a hole where the item was.
    bool Remove(T& item) {
        const ComPtr<T> removed = m_Order.Erase(item.m_OrderSlot);  // Dies once the lists are in order again.
        m_ByKey.Erase(item);
        if (!m_IndexNumbered) NumberIndex();
        const bool later = item.m_IndexSlot + 1 < m_Index.Slots();
        m_TextsInUse -= item.ListedKey().size() + m_Index.Erase(item.m_IndexSlot).Name.size();
        item.SetControl(nullptr, {});
        if (m_Order.Holes() > m_Order.Count()) InOrderOfAdding();
        if (m_Index.Holes() > m_Index.Count()) Index();
        if (m_Texts.Kept() > 2 * m_TextsInUse + kTextsLeftOver) KeepTextsAnew();
        return later;
    }

    // Each item knows where it stands in either list.
    void NumberOrder() const {
        const std::vector<ComPtr<T>>& order = m_Order.Entries();
        for (size_t slot = 0; slot < order.size(); ++slot) order[slot]->m_OrderSlot = slot;
    }
    void NumberIndex() const {
        const std::vector<tItem>& index = m_Index.Entries();
        for (size_t slot = 0; slot < index.size(); ++slot) {
            if (index[slot]) index[slot].Item->m_IndexSlot = slot;
        }
        m_IndexNumbered = true;
    }

    // Once most of the texts are those of removed items. It is linear, like the removals before it, and
    // changes nothing when it fails.
    void KeepTextsAnew() {
        TextStore texts;
        std::vector<tItem> index = Index();
        for (tItem& entry : index) entry.Name = texts.Keep(entry.Name);
        std::vector<std::wstring_view> keys;
        const std::vector<ComPtr<T>>& order = InOrderOfAdding();
        keys.reserve(order.size());
        for (const ComPtr<T>& item : order) keys.push_back(texts.Keep(item->ListedKey()));
        for (size_t offset = 0; offset < keys.size(); ++offset) order[offset]->MoveListedKey(keys[offset]);
        m_Index.Entries() = std::move(index);
        m_Texts = std::move(texts);
    }

    // Hands the items over, since releasing their values may run the host's code.
    [[nodiscard]] std::vector<ComPtr<T>> Clear() {
        std::vector<ComPtr<T>> order = m_Order.Clear();
        for (const ComPtr<T>& item : order) {
            if (item) item->SetControl(nullptr, {});
        }
        m_ByKey = {};
        m_Index.Clear();
        m_IndexNumbered = true;
        m_Texts = {};
        m_TextsInUse = 0;
        m_Sorted = true;
        return order;
    }

    // Tells whether the index may have changed. Equal names take new places at every sort. The first removal
    // after a sort numbers the index slots anew, so that filling and sorting pay nothing for them.
    bool Sort() {
        if (m_Sorted) return false;
        m_Index.Compact();
        m_Sorted = !SortByTextName(std::span(m_Index.Entries()));
        m_IndexNumbered = false;
        return true;
    }

    static constexpr size_t kTextsLeftOver = 65'536;  // Characters that may stay behind in any case.

    KeyIndex<T, &Item::ListedKey> m_ByKey;
    mutable HoleVector<ComPtr<T>> m_Order;
    mutable HoleVector<tItem> m_Index;
    mutable bool m_IndexNumbered = true;
    TextStore m_Texts;
    size_t m_TextsInUse = 0;
    bool m_Sorted = true;  // In the order of names, no two the same.
};

}  // namespace tolvan
