#pragma once

#include <string>

namespace tolvan {

class Items;

// What a property and a category have in common: a place in one grid's lists, or none.
class Item {
public:
    // False before the item has been added, once it has been removed, and after its grid has gone.
    bool IsListed() const { return m_Items != nullptr; }
    // The key that the item is filed under, whatever its Key says by now. Only for a listed item.
    const std::wstring& ListedKey() const { return *m_ListedKey; }

    void SetControl(Items* items, const std::wstring* listedKey) {
        m_Items = items;
        m_ListedKey = listedKey;
    }
    void SetRedraw(bool redraw) { m_Redraw = redraw; }

    size_t IndexPosition = 0;  // Kept by whoever builds the rows from the index.

protected:
    Items* List() const { return m_Items; }
    void RequestRepaint() const;

private:
    Items* m_Items = nullptr;
    const std::wstring* m_ListedKey = nullptr;
    bool m_Redraw = false;
};

}  // namespace tolvan
