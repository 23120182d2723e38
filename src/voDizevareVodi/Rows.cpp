#include "voDizevareVodi/Rows.h"

#include <algorithm>
#include <span>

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
    if (m_Revision != m_Items.Revision()) return Rebuild();
    for (const ComPtr<Category>& category : m_Items.TakeOpenings()) Reopen(*category.Get());
}

// Made aside, so that a failure leaves the rows as they were, to be made again at the next use.
void Rows::Rebuild() {
    m_Items.TakeOpenings();
    Number(m_Items.PropertyCollection());
    Number(m_Items.CategoryCollection());
    std::vector<Block> blocks;
    std::vector<Property*> members;
    blocks.reserve(m_Items.CategoryCollection().Count());
    std::vector<std::pair<size_t, Property*>> placed;
    for (const auto& [name, category] : m_Items.CategoryCollection().Index()) {
        const size_t first = members.size();
        AddMembersOf(*category, placed, members);
        blocks.push_back({category, first, members.size() - first, category->Opened()});
    }
    m_ShownRows.Build(blocks.size(), [&](size_t block) { return ShownRows(blocks[block]); });
    m_Blocks.swap(blocks);
    m_Members.swap(members);
    m_Revision = m_Items.Revision();
}

// In the order of the index. A host may have put any key into the list, and more than once.
void Rows::AddMembersOf(const Category& category, std::vector<std::pair<size_t, Property*>>& placed,
                        std::vector<Property*>& members) const {
    placed.clear();  // The positions are read once, not at each comparison.
    for (const MemberKeys::Entry& entry : category.Members().Entries()) {
        Property* member = entry.Member();
        if (!member) member = m_Items.PropertyCollection().Find(entry.Key());
        if (member) placed.emplace_back(member->IndexPosition, member);
    }
    std::ranges::sort(placed);
    const size_t first = members.size();
    for (const auto& [position, member] : placed) {
        if (members.size() == first || members.back() != member) members.push_back(member);
    }
}

void Rows::Reopen(const Category& category) {
    const size_t at = category.IndexPosition;
    if (at >= m_Blocks.size() || m_Blocks[at].Header != &category) return Rebuild();
    Block& block = m_Blocks[at];
    if (block.Shown == category.Opened()) return;
    const auto members = static_cast<ptrdiff_t>(block.Count);
    block.Shown = category.Opened();
    m_ShownRows.Change(at, block.Shown ? members : -members);
}

Row Rows::RowAt(const Place& place) const {
    const Block& block = m_Blocks[place.Block];
    if (place.Offset == 0) return {.Category = block.Header};
    return {.Property = m_Members[block.First + place.Offset - 1]};
}

size_t Rows::Count() {
    if (!m_Settings.Categorized()) return m_Items.PropertyCollection().Count();
    Refresh();
    return m_ShownRows.Total();
}

Row Rows::At(size_t position) {
    if (!m_Settings.Categorized()) return {.Property = ItemAt(m_Items.PropertyCollection(), position)};
    return position < Count() ? RowAt(PlaceAt(position)) : Row{};
}

Rows::Place Rows::PlaceAt(size_t position) const {
    const auto [block, offset] = m_ShownRows.Find(position);
    return {block, offset};
}

std::optional<size_t> Rows::PositionOf(const Row& row) {
    if (!row.IsListed()) return std::nullopt;
    Refresh();
    if (!m_Settings.Categorized()) {
        if (!row.Property) return std::nullopt;
        return row.Property->IndexPosition;
    }
    const std::optional<Place> place = PlaceOf(row);
    if (!place || (place->Offset > 0 && !m_Blocks[place->Block].Shown)) return std::nullopt;
    return m_ShownRows.Before(place->Block) + place->Offset;
}

void Rows::Picked(size_t position) {
    if (m_Settings.Categorized() && position < Count()) m_Walked = PlaceAt(position);
}

// Of the member in its block, if it is one.
std::optional<Rows::Place> Rows::PlaceIn(size_t block, const Property& property) const {
    if (block >= m_Blocks.size()) return std::nullopt;
    const auto members = std::span(m_Members).subspan(m_Blocks[block].First, m_Blocks[block].Count);
    const auto found =
        std::ranges::lower_bound(members, property.IndexPosition, {}, &Property::IndexPosition);
    if (found == members.end() || *found != &property) return std::nullopt;
    return Place{block, static_cast<size_t>(found - members.begin()) + 1};
}

// A row may be shown more than once, and a property may stand in the list of a category that it does not
// name: the place where the selection was left tells which is meant, unless it has been closed since.
std::optional<Rows::Place> Rows::PlaceOf(const Row& row) const {
    const bool walked = m_Walked.Block < m_Blocks.size() &&
                        m_Walked.Offset <= m_Blocks[m_Walked.Block].Count && RowAt(m_Walked) == row;
    if (walked && (m_Walked.Offset == 0 || m_Blocks[m_Walked.Block].Shown)) return m_Walked;
    if (row.Category) {
        const size_t at = row.Category->IndexPosition;
        if (at < m_Blocks.size() && m_Blocks[at].Header == row.Category.Get()) return Place{at, 0};
        return std::nullopt;
    }
    if (!row.Property) return std::nullopt;
    const std::optional<Place> place = PlaceOfMember(*row.Property.Get());
    return walked && place && !m_Blocks[place->Block].Shown ? m_Walked : place;
}

// Under the category that the property names, unless that one is closed and another one shows it.
std::optional<Rows::Place> Rows::PlaceOfMember(const Property& property) const {
    const Category* named = m_Items.FindCategory(property.CategoryText());
    const std::optional<Place> own = named ? PlaceIn(named->IndexPosition, property) : std::nullopt;
    if (own && m_Blocks[own->Block].Shown) return own;
    std::optional<Place> first = own;
    for (size_t block = 0; block < m_Blocks.size(); ++block) {
        const std::optional<Place> place = PlaceIn(block, property);
        if (place && m_Blocks[block].Shown) return place;
        if (!first) first = place;
    }
    return first;
}

// From a member of a closed category, which only a host can select, the walk goes on through the members that
// are not shown.
std::optional<Rows::Place> Rows::Next(const Place& place, int direction) const {
    const Block& block = m_Blocks[place.Block];
    if (direction > 0) {
        if (place.Offset > 0 ? place.Offset < block.Count : block.Shown && block.Count > 0)
            return Place{place.Block, place.Offset + 1};
        if (place.Block + 1 < m_Blocks.size()) return Place{place.Block + 1, 0};
        return std::nullopt;
    }
    if (place.Offset > 0) return Place{place.Block, place.Offset - 1};
    if (place.Block == 0) return std::nullopt;
    const Block& previous = m_Blocks[place.Block - 1];
    return Place{place.Block - 1, previous.Shown ? previous.Count : 0};
}

Row Rows::Step(const Row& row, int direction, bool take) {
    Refresh();
    if (!m_Settings.Categorized()) {
        if (!row.Property) return {};
        const size_t at = row.Property->IndexPosition;
        return direction > 0 ? At(at + 1) : at > 0 ? At(at - 1) : Row{};
    }
    const std::optional<Place> from = PlaceOf(row);
    const std::optional<Place> to = from ? Next(*from, direction) : std::nullopt;
    if (!to) return {};
    if (take) m_Walked = *to;
    return RowAt(*to);
}

}  // namespace tolvan
