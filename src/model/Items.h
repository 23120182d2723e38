#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/Category.h"
#include "model/ItemList.h"
#include "model/Property.h"

namespace tolvan {

// The grid, as its items and their facades see it. Every call may run the host's code, and the owner may be
// gone when it returns.
class ItemOwner {
public:
    // True when the host cancels.
    virtual bool EventBeforePropertyAdded(Property& property) = 0;
    virtual void EventPropertyAdded(std::wstring_view key) = 0;
    virtual bool EventBeforeCategoryAdded(Category& category) = 0;
    virtual void EventCategoryAdded(std::wstring_view key) = 0;

    // The font object of the host's form.
    virtual Variant ParentFont() = 0;
    // An item looks different now.
    virtual void Redraw() = 0;
    // Items have left the lists, which are in step again.
    virtual void ItemsRemoved() = 0;

protected:
    ~ItemOwner() = default;
};

// All properties and categories of one grid. Facades keep it alive; when its grid goes, it stays empty.
// Whoever changes it holds a reference to it, and to the item concerned.
class Items final : public Object {
public:
    explicit Items(ItemOwner& owner) : m_Owner(&owner) {}
    ~Items() override { Abandon(); }

    // Fails with error 91 once the grid has gone.
    ItemOwner& Owner() const;
    void Abandon();

    const ItemList<Property>& PropertyCollection() const { return m_Properties; }
    const ItemList<Category>& CategoryCollection() const { return m_Categories; }
    // Null for the empty key too, which stands for no category.
    Category* FindCategory(std::wstring_view key) const;

    // Asks the host, lists the item and tells the host. False when the host cancels; a key in use fails with
    // error 457 and changes nothing. A property joins the category that it names.
    bool Add(const ComPtr<Property>& property);
    bool Add(const ComPtr<Category>& category);
    // Lists the item under its Key as it is: no events, and no change to any member list.
    void Insert(const ComPtr<Property>& property);
    void Insert(const ComPtr<Category>& category);

    // The properties added since a member list was last used join their categories, in the order of adding.
    // Adding touches no member list: in a grid of many categories, each would be one that the cache has lost.
    void JoinWaiting();

    void Remove(Property& property);
    void Remove(Category& category);
    void ClearProperties();
    void ClearCategories();
    // Leaves a sorted index of distinct names as it is.
    void Sort();

    // Changes whenever the rows of either order may have, but for a category opened or closed.
    unsigned long long Revision() const { return m_Revision; }
    void RowsChanged() {
        ++m_Revision;
        m_Openings.clear();
    }
    // Of a listed category, which changes the rows below its header alone.
    void OpeningChanged(Category& category);
    // The categories opened or closed since the last call, or since the revision last changed.
    std::vector<ComPtr<Category>> TakeOpenings() { return std::exchange(m_Openings, {}); }

private:
    void Removed(bool entriesAfter);

    static constexpr unsigned long long kPumpInterval = 16;  // Milliseconds.

    ItemOwner* m_Owner;
    ItemList<Property> m_Properties;
    ItemList<Category> m_Categories;
    mutable Category* m_LastFound = nullptr;                 // Listed, or null.
    std::vector<std::pair<Category*, Property*>> m_Joining;  // Both listed.
    unsigned long long m_Revision = 0;
    unsigned long long m_PumpedAt = 0;  // When a removal last handled the waiting messages.
    std::vector<ComPtr<Category>> m_Openings;
};

// A property as Properties.Add makes it from a key and a name alone.
ComPtr<Property> NewProperty(std::wstring_view key, std::wstring_view name);
ComPtr<Category> NewCategory(std::wstring_view key, std::wstring_view name, bool opened);

}  // namespace tolvan
