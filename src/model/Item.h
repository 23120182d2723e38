#pragma once

#include <string_view>

namespace tolvan {

class Items;

// What a property and a category have in common: a place in one grid's lists, or none.
class Item {
public:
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

    size_t IndexPosition = 0;  // Kept by whoever builds the rows from the index.

protected:
    Items* List() const { return m_Items; }
    void RequestRepaint() const;

private:
    Items* m_Items = nullptr;
    std::wstring_view m_ListedKey;  // The list keeps the characters.
    bool m_Redraw = false;
};

}  // namespace tolvan
