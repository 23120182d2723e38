#include "voDizevareVodi/Rows.h"

#include <algorithm>

namespace tolvan {
namespace {

template <class T>
void Number(const ItemList<T>& list) {
    size_t position = 0;
    for (const auto& entry : list.Index()) entry.Item->IndexPosition = position++;
}

template <class T>
T* ItemAt(const ItemList<T>& list, size_t position) {
    return position < list.Count() ? list.Index()[position].Item : nullptr;
}

}  // namespace

void Rows::Refresh() {
    if (m_Revision == m_Items.Revision()) return;
    Number(m_Items.PropertyCollection());
    Number(m_Items.CategoryCollection());
    m_RowMap.clear();
    for (const auto& [name, category] : m_Items.CategoryCollection().Index()) {
        m_RowMap.push_back({category, nullptr});
        if (!category->Opened()) continue;
        for (Property* member : MembersOf(*category)) m_RowMap.push_back({nullptr, member});
    }
    m_Revision = m_Items.Revision();
}

// In the order of the index. A host may have put any key into the list, and more than once.
std::vector<Property*> Rows::MembersOf(const Category& category) const {
    std::vector<std::pair<size_t, Property*>> placed;  // The positions are read once, not at each comparison.
    placed.reserve(category.Members().Entries().size());
    for (const MemberKeys::Entry& entry : category.Members().Entries()) {
        Property* member = entry.Member();
        if (!member) member = m_Items.PropertyCollection().Find(entry.Key());
        if (member) placed.emplace_back(member->IndexPosition, member);
    }
    std::ranges::sort(placed);
    std::vector<Property*> members;
    members.reserve(placed.size());
    for (const auto& [position, member] : placed) {
        if (members.empty() || members.back() != member) members.push_back(member);
    }
    return members;
}

Row Rows::Header(size_t position) const {
    return {.Category = ItemAt(m_Items.CategoryCollection(), position)};
}

size_t Rows::Count() {
    if (!m_Settings.Categorized()) return m_Items.PropertyCollection().Count();
    Refresh();
    return m_RowMap.size();
}

Row Rows::At(size_t position) {
    if (!m_Settings.Categorized()) return {.Property = ItemAt(m_Items.PropertyCollection(), position)};
    return position < Count() ? Row{m_RowMap[position].Header, m_RowMap[position].Member} : Row{};
}

std::optional<size_t> Rows::PositionOf(const Row& row) {
    if (!row.IsListed()) return std::nullopt;
    Refresh();
    if (!m_Settings.Categorized()) {
        if (!row.Property) return std::nullopt;
        return row.Property->IndexPosition;
    }
    const auto found = std::ranges::find_if(m_RowMap, [&](const MapEntry& entry) {
        return entry.Header == row.Category.Get() && entry.Member == row.Property.Get();
    });
    if (found == m_RowMap.end()) return std::nullopt;
    return static_cast<size_t>(found - m_RowMap.begin());
}

Row Rows::After(const Row& row) {
    Refresh();
    if (!m_Settings.Categorized()) return row.Property ? At(row.Property->IndexPosition + 1) : Row{};

    const Category* category =
        row.Property ? m_Items.FindCategory(row.Property->CategoryText()) : row.Category.Get();
    if (!category) return {};
    if (row.Property || category->Opened()) {
        for (Property* member : MembersOf(*category)) {
            if (!row.Property || member->IndexPosition > row.Property->IndexPosition)
                return {.Property = member};
        }
    }
    return Header(category->IndexPosition + 1);
}

// One before position 0 wraps around to a position beyond the last, where there is no row.
Row Rows::Before(const Row& row) {
    Refresh();
    if (!m_Settings.Categorized()) return row.Property ? At(row.Property->IndexPosition - 1) : Row{};

    Category* category = row.Property   ? m_Items.FindCategory(row.Property->CategoryText())
                         : row.Category ? Header(row.Category->IndexPosition - 1).Category.Get()
                                        : nullptr;
    if (category && (row.Property || category->Opened())) {
        const std::vector<Property*> members = MembersOf(*category);
        for (Property* member : members | std::views::reverse) {
            if (!row.Property || member->IndexPosition < row.Property->IndexPosition)
                return {.Property = member};
        }
    }
    return {.Category = category};
}

}  // namespace tolvan
