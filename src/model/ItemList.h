#pragma once

#include <string>
#include <vector>

#include "model/Item.h"
#include "model/SortByName.h"
#include "platform/base/TextStore.h"
#include "platform/com/KeyedCollection.h"

namespace tolvan {

// The properties or the categories of a grid: a collection in the order of adding and an index in the order
// of display, always in step.
template <class T>
class ItemList {
public:
    struct tItem {
        std::wstring_view Name;  // The name that the item had when it was added, which it is sorted by.
        T* Item;
    };

    size_t Count() const { return m_Collection.Count(); }
    auto InOrderOfAdding() const { return m_Collection.Items(); }
    // The same, for a walk that runs the host's code, as reading or releasing an object value does.
    std::vector<ComPtr<T>> Snapshot() const {
        const auto items = InOrderOfAdding();
        return {items.begin(), items.end()};
    }
    const std::vector<tItem>& Index() const { return m_Index; }

    T* Find(std::wstring_view key) const {
        const auto* entry = m_Collection.Find(key);
        return entry ? entry->second.Get() : nullptr;
    }
    // Fails with error 5 for an unknown key and 9 for a position out of range.
    ComPtr<T> At(const Variant& keyOrPosition) const { return m_Collection.At(keyOrPosition).second; }

private:
    friend class Items;

    void Add(Items& owner, const ComPtr<T>& item) {
        if (m_Index.size() == m_Index.capacity()) m_Index.reserve(2 * m_Index.size() + 1);
        const std::wstring_view name = m_Names.Keep(item->Name);
        item->SetControl(&owner, &m_Collection.Add(item->Key, item).first);
        m_Index.push_back({name, item.Get()});
        m_NamesInUse += name.size();
    }

    // Tells whether other entries of the index had to move up.
    bool Remove(T& item) {
        const ComPtr<T> removed = m_Collection.Remove(item.ListedKey());
        item.SetControl(nullptr, nullptr);
        const auto entry = std::ranges::find(m_Index, &item, &tItem::Item);
        m_NamesInUse -= entry->Name.size();
        const bool moved = m_Index.erase(entry) != m_Index.end();
        if (m_Names.Kept() > 2 * m_NamesInUse + kNamesLeftOver) KeepNamesAnew();
        return moved;
    }

    // Once most of the names are those of removed items. It is linear, like the removal itself, and changes
    // nothing when it fails.
    void KeepNamesAnew() {
        TextStore names;
        std::vector<tItem> index = m_Index;
        for (tItem& entry : index) entry.Name = names.Keep(entry.Name);
        m_Index = std::move(index);
        m_Names = std::move(names);
    }

    // Hands the items over, since releasing their values may run the host's code.
    [[nodiscard]] KeyedCollection<ComPtr<T>> Clear() {
        for (const ComPtr<T>& item : InOrderOfAdding()) item->SetControl(nullptr, nullptr);
        m_Index = std::vector<tItem>();
        m_Names = {};
        m_NamesInUse = 0;
        return std::exchange(m_Collection, {});
    }

    void Sort() { SortByTextName(std::span(m_Index)); }

    static constexpr size_t kNamesLeftOver = 65'536;  // Characters that may stay behind in any case.

    KeyedCollection<ComPtr<T>> m_Collection;
    std::vector<tItem> m_Index;
    TextStore m_Names;
    size_t m_NamesInUse = 0;
};

}  // namespace tolvan
