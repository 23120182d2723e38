#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/TextPair.h"

namespace tolvan {

class Items;

// What a property and a category have in common: a key, a name, and a place in one grid's lists or none.
class Item {
public:
    std::wstring_view Key() const { return m_KeyAndName.First(); }
    std::wstring_view Name() const { return m_KeyAndName.Second(); }
    void SetKey(std::wstring_view key) { m_KeyAndName.SetFirst(key); }
    void SetName(std::wstring_view name) { m_KeyAndName.SetSecond(name); }
    void SetKeyAndName(std::wstring_view key, std::wstring_view name) { m_KeyAndName.Assign(key, name); }

    // False before the item has been added, once it has been removed, and after its grid has gone.
    bool IsListed() const { return m_Items != nullptr; }
    // The key that the item is filed under, whatever its Key says by now. Empty unless the item is listed.
    std::wstring_view ListedKey() const { return m_ListedKey; }

    // Only for the list that files the item.
    void SetControl(Items* items, std::wstring_view listedKey) {
        m_Items = items;
        m_ListedKey = listedKey;
    }
    void MoveListedKey(std::wstring_view copy) { m_ListedKey = copy; }
    void SetRedraw(bool redraw) { m_Redraw = redraw; }

    std::uint32_t IndexPosition = 0;  // Kept by whoever builds the rows from the index.

protected:
    Items* List() const { return m_Items; }
    void RequestRepaint() const;

private:
    template <class T>
    friend class ItemList;

    // The slots are where the list that files the item holds it in either order. The fields are in the order
    // that wastes no room, and leaves a property's first fields room at the end.
    std::uint32_t m_OrderSlot = 0;
    TextPair m_KeyAndName;
    Items* m_Items = nullptr;
    std::wstring_view m_ListedKey;  // The list keeps the characters.
    std::uint32_t m_IndexSlot = 0;
    bool m_Redraw = false;
};

}  // namespace tolvan
