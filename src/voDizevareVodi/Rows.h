#pragma once

#include <optional>
#include <vector>

#include "model/Items.h"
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

// The order in which the items are shown. It follows every change of the items by itself, at the next use.
class Rows {
public:
    Rows(Items& items, const Settings& settings) : m_Items(items), m_Settings(settings) {}

    size_t Count();
    // No row beyond the last.
    Row At(size_t position);
    // Nothing for a row that is not shown in this order, such as the member of a closed category.
    std::optional<size_t> PositionOf(const Row& row);

    // Where an arrow key leads; no row at either end.
    Row After(const Row& row);
    Row Before(const Row& row);

private:
    struct MapEntry {
        Category* Header;
        Property* Member;
    };

    void Refresh();
    std::vector<Property*> MembersOf(const Category& category) const;
    Row Header(size_t position) const;

    Items& m_Items;
    const Settings& m_Settings;
    std::optional<unsigned long long> m_Revision;
    std::vector<MapEntry> m_RowMap;  // Categorized order.
};

}  // namespace tolvan
