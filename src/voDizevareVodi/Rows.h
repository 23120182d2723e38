#pragma once

#include <optional>
#include <vector>

#include "model/Items.h"
#include "platform/base/CountTree.h"
#include "voDizevareVodi/Settings.h"

namespace tolvan {

// A category's header, a property, or neither.
struct Row {
    ComPtr<tolvan::Category> Category;
    ComPtr<tolvan::Property> Property;

    explicit operator bool() const { return Category || Property; }
    bool operator==(const Row&) const = default;
    bool IsListed() const { return Category ? Category->IsListed() : Property && Property->IsListed(); }
    bool Enabled() const { return Category ? Category->Enabled : Property->Enabled; }
};

// The order in which the items are shown. It follows every change of the items by itself, at the next use:
// a category that is opened or closed changes its own rows alone.
class Rows {
public:
    Rows(Items& items, const Settings& settings) : m_Items(items), m_Settings(settings) {}

    size_t Count();
    // No row beyond the last.
    Row At(size_t position);
    // Nothing for a row that is not shown in this order, such as the member of a closed category.
    std::optional<size_t> PositionOf(const Row& row);

    // Where an arrow key leads from the row, down (1) or up (-1), shown where the last step or pick left it;
    // no row at either end. Only a step that is taken moves the place that the next one starts from.
    Row Step(const Row& row, int direction, bool take = true);
    // The user has picked the row shown at this position.
    void Picked(size_t position);

private:
    // A header, and the properties that its category lists, in the order of the index. While the category is
    // closed they are rows too, but not shown.
    struct Block {
        Category* Header;
        size_t First;  // Of the members, in m_Members.
        size_t Count;
        bool Shown;
    };
    // A block's header at offset 0, and its members from offset 1.
    struct Place {
        size_t Block;
        size_t Offset;
    };

    void Refresh();
    void Rebuild();
    void AddMembersOf(const Category& category, std::vector<std::pair<size_t, Property*>>& placed,
                      std::vector<Property*>& members) const;
    void Reopen(const Category& category);
    static size_t ShownRows(const Block& block) { return 1 + (block.Shown ? block.Count : 0); }
    Row RowAt(const Place& place) const;
    Place PlaceAt(size_t position) const;
    std::optional<Place> PlaceIn(size_t block, const Property& property) const;
    std::optional<Place> PlaceOf(const Row& row) const;
    std::optional<Place> PlaceOfMember(const Property& property) const;
    std::optional<Place> Next(const Place& place, int direction) const;

    Items& m_Items;
    const Settings& m_Settings;
    std::optional<unsigned long long> m_Revision;
    std::vector<Block> m_Blocks;       // Categorized order: one for each category of the index, in its order.
    std::vector<Property*> m_Members;  // Of all blocks, one after the other.
    CountTree m_ShownRows;             // Of each block.
    Place m_Walked{};                  // Where the selection was left, as a row of one of its blocks.
};

}  // namespace tolvan
