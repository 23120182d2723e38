/*
 * Models in plain vectors what a grid's properties, categories and member lists should hold, and
 * works out the rows it should show. Properties are found through a map from folded key to serial
 * number, so code that changes the vector directly must end with IndexProperties. Member lists are
 * shared pointers, and Detach keeps one reachable after its category goes. Rows gives the display
 * order, and Normalized settles ties so that two row lists can be compared. The two ReadBack
 * methods turn the model into what saving and reading back should leave.
 */
#include "abuse/PlainGrid.h"

#include <algorithm>
#include <functional>
#include <map>

namespace tolvan::plain {
namespace {

// The first match wins when keys repeat.
template <class T, class KeyOf>
std::optional<size_t> FindIn(const std::vector<T>& items, std::wstring_view key, KeyOf keyOf) {
    for (size_t at = 0; at < items.size(); ++at) {
        if (SameKey(keyOf(items[at]), key)) return at;
    }
    return std::nullopt;
}

bool ByName(const Row& a, const Row& b) { return a.SortName < b.SortName; }

// Within each run of equal names, by object.
void SortTies(std::vector<Row>::iterator first, std::vector<Row>::iterator last) {
    // Expects equal names to be adjacent already. Names a, a, b with objects 9, 3, 5 come out as
    // objects 3, 9, 5.
    while (first != last) {
        const auto end =
            std::find_if(first, last, [&](const Row& row) { return row.SortName != first->SortName; });
        // std::less orders pointers to unrelated objects consistently, which a bare < does not
        // promise.
        std::sort(first, end, [](const Row& a, const Row& b) { return std::less<>{}(a.Object, b.Object); });
        first = end;
    }
}

}  // namespace

// The keys that the steps make are plain ASCII.
wchar_t Upper(wchar_t character) {
    return character >= L'a' && character <= L'z' ? static_cast<wchar_t>(character - L'a' + L'A') : character;
}

// Must agree with Fold: two keys are the same exactly when their folded forms are equal, since
// some lookups compare and others use a map.
bool SameKey(std::wstring_view a, std::wstring_view b) {
    return std::ranges::equal(a, b, [](wchar_t x, wchar_t y) { return Upper(x) == Upper(y); });
}

std::wstring Fold(std::wstring_view key) {
    std::wstring folded(key);
    std::ranges::transform(folded, folded.begin(), Upper);
    return folded;
}

void Grid::AddProperty(Property property) {
    // The map holds serials because positions shift when an earlier property is removed.
    property.Serial = ++m_Serials;
    // Has to read the key before the property is moved away below. A key that is already listed
    // keeps its first entry.
    m_Listed.emplace(Fold(property.ListedKey), property.Serial);
    Properties.push_back(std::move(property));
}

void Grid::RemoveProperty(size_t at) {
    // Goes first, as the key is read from the item that is about to be erased.
    m_Listed.erase(Fold(Properties[at].ListedKey));
    Properties.erase(Properties.begin() + static_cast<ptrdiff_t>(at));
}

void Grid::ClearProperties() {
    Properties.clear();
    m_Listed.clear();
}

// Gives every property a new serial. Where listed keys repeat, the first keeps the entry, so with
// "a" then "A" a lookup finds only the former.
void Grid::IndexProperties() {
    m_Listed.clear();
    for (Property& property : Properties)
        m_Listed.emplace(Fold(property.ListedKey), property.Serial = ++m_Serials);
}

std::optional<size_t> Grid::FindProperty(std::wstring_view key) const {
    const auto listed = m_Listed.find(Fold(key));
    if (listed == m_Listed.end()) return std::nullopt;
    for (size_t at = 0; at < Properties.size(); ++at) {
        if (Properties[at].Serial == listed->second) return at;
    }
    return std::nullopt;
}

std::optional<size_t> Grid::FindCategory(std::wstring_view key) const {
    return FindIn(Categories, key, [](const Category& category) { return category.ListedKey; });
}

void Grid::Join(const Property& property) {
    const std::optional<size_t> category = FindCategory(property.Category);
    if (!category) return;
    // An unknown category was a silent no-op above; from here the entry goes into the category's
    // shared list.
    std::vector<Entry>& entries = Categories[*category].Members->Entries;
    // Only an entry without an object counts as naming the property. One that holds an object
    // under the same key does not stop the new entry.
    const bool named = std::ranges::any_of(
        entries, [&](const Entry& entry) { return !entry.Member && SameKey(entry.Key, property.ListedKey); });
    if (!named) entries.push_back({property.ListedKey, std::nullopt, property.Object.Get()});
}

void Grid::Leave(const Property& property) {
    const std::optional<size_t> category = FindCategory(property.Category);
    if (!category) return;
    // An entry that holds an object goes only if it is this property's object, whatever its key;
    // one without goes by key.
    std::erase_if(Categories[*category].Members->Entries, [&](const Entry& entry) {
        return entry.Member ? entry.Member == property.Object.Get() : SameKey(entry.Key, property.ListedKey);
    });
}

// Numbers the categories' lists first and the detached ones after them. With 3 categories and 2
// detached lists, 4 is the second detached one and 5 gives null, which ends the loop in Entries.
MemberList* Grid::List(size_t target) const {
    if (target < Categories.size()) return Categories[target].Members.get();
    target -= Categories.size();
    return target < Detached.size() ? Detached[target].get() : nullptr;
}

size_t Grid::Entries() const {
    size_t entries = 0;
    for (size_t target = 0; const MemberList* list = List(target); ++target) entries += list->Entries.size();
    return entries;
}

// Entries keep their keys but lose their objects. The caller still has to remove the category
// itself.
void Grid::Detach(Category& category) {
    for (Entry& entry : category.Members->Entries) entry.Member = nullptr;
    Detached.push_back(category.Members);
}

std::vector<Row> Grid::Rows() const {
    std::vector<Row> index;
    for (const Property& property : Properties)
        index.push_back({property.Object.Get(), false, property.SortName});
    // Stable, so equal names stay in the order in which the properties were added.
    std::ranges::stable_sort(index, ByName);
    if (!Categorized) return index;

    std::map<std::wstring, IDispatch*> listed;
    for (const Property& property : Properties)
        listed.emplace(Fold(property.ListedKey), property.Object.Get());
    std::vector<const Category*> headers;
    for (const Category& category : Categories) headers.push_back(&category);
    // Sorts pointers, leaving the order of Categories alone.
    std::ranges::stable_sort(headers, [](auto* a, auto* b) { return a->SortName < b->SortName; });
    std::vector<Row> rows;
    for (const Category* category : headers) {
        rows.push_back({category->Object.Get(), true, category->SortName});
        if (!category->Opened) continue;
        std::vector<IDispatch*> members;
        for (const Entry& entry : category->Members->Entries) {
            // An entry with neither an object nor a listed key yields no row.
            const auto named = listed.find(Fold(entry.Key));
            if (entry.Member || named != listed.end())
                members.push_back(entry.Member ? entry.Member : named->second);
        }
        std::ranges::sort(members);
        // Walking the sorted index gives members in name order, and a property entered twice in
        // one category gets a single row. In two open categories it shows in both, and in none it
        // does not show.
        for (const Row& row : index) {
            if (std::ranges::binary_search(members, row.Object)) rows.push_back(row);
        }
    }
    return rows;
}

std::vector<Row> Normalized(std::vector<Row> rows) {
    // Blocks of a header and the rows after it, or of the rows before the first header.
    std::vector<std::vector<Row>> blocks;
    for (const Row& row : rows) {
        if (row.Header || blocks.empty()) blocks.emplace_back();
        blocks.back().push_back(row);
    }
    for (std::vector<Row>& block : blocks)
        SortTies(block.begin() + (block.front().Header ? 1 : 0), block.end());
    // Blocks whose first rows share a name are ordered by that row's object, and each moves whole,
    // so rows stay under their header.
    for (auto first = blocks.begin(); first != blocks.end();) {
        const auto end = std::find_if(first, blocks.end(), [&](const auto& block) {
            return block.front().SortName != first->front().SortName;
        });
        std::sort(first, end,
                  [](const auto& a, const auto& b) { return std::less<>{}(a[0].Object, b[0].Object); });
        first = end;
    }
    rows.clear();
    for (const std::vector<Row>& block : blocks) rows.insert(rows.end(), block.begin(), block.end());
    return rows;
}

// Looks at Key, not at ListedKey, and ignores case: a, B, A sorts as A, A, B and repeats.
bool Grid::KeysRepeat(bool categoriesToo) const {
    const auto repeat = [](const auto& items) {
        std::vector<std::wstring> keys;
        for (const auto& item : items) keys.push_back(Fold(item.Key));
        std::ranges::sort(keys);
        return std::ranges::adjacent_find(keys) != keys.end();
    };
    return repeat(Properties) || (categoriesToo && repeat(Categories));
}

// Each item is written under its Key, also where the grid names it by the key it was added with.
void Grid::ReadBackDataFile() {
    std::map<std::wstring, const Property*> listed;
    for (const Property& property : Properties) listed.emplace(Fold(property.ListedKey), &property);
    // An item added as "k1" whose Key is now "k2" turns an entry "K1" into "k2". If its Key never
    // changed, or nothing is listed, the entry keeps its own spelling.
    const auto propertyKey = [&](const std::wstring& key) {
        const auto named = listed.find(Fold(key));
        if (named == listed.end()) return key;
        return named->second->Key != named->second->ListedKey ? named->second->Key : key;
    };
    const auto categoryKey = [&](const std::wstring& key) {
        const std::optional<size_t> named = FindCategory(key);
        return named && Categories[*named].Key != Categories[*named].ListedKey ? Categories[*named].Key : key;
    };
    // Built aside, because the two lambdas still read the old categories and properties until the
    // loops are done.
    std::vector<Category> categories;
    for (Category& category : Categories) {
        auto members = std::make_shared<MemberList>();
        for (const Entry& entry : category.Members->Entries)
            members->Entries.push_back({propertyKey(entry.Key)});
        // Reading leaves both keys equal to Key and both names equal to Name. The object is null,
        // since the model cannot know the one that the grid makes.
        categories.push_back({nullptr, category.Key, category.Key, category.Name, category.Name,
                              category.Opened, std::move(members)});
        category.Members->Entries.clear();  // Emptied with the properties, before the categories go.
        Detach(category);
    }
    std::vector<Property> properties;
    for (const Property& property : Properties) {
        properties.push_back({nullptr, property.Key, property.Key, property.Name, property.Name,
                              categoryKey(property.Category), property.Value});
    }
    Categories = std::move(categories);
    Properties = std::move(properties);
    IndexProperties();
}

// The sections are read in the order of their first lines, and the keys of no section last.
std::vector<std::wstring> Grid::ReadBackIni() {
    std::vector<std::wstring> sections;
    for (const Property& property : Properties) {
        // With no categories at all, everything goes into one section. Properties in B, A, none
        // and B give the sections B, A and the empty one.
        const std::wstring section = Categories.empty() ? L"Category" : property.Category;
        if (!section.empty() && std::ranges::none_of(sections, [&](auto& s) { return SameKey(s, section); }))
            sections.push_back(section);
    }
    sections.emplace_back();
    // Copied out before anything is changed, since the loop below writes to Properties. When a key
    // occurs twice, the later entry's value stays.
    std::vector<std::pair<std::wstring, std::wstring>> entries;
    for (const std::wstring& section : sections) {
        for (const Property& property : Properties) {
            if (SameKey(Categories.empty() ? L"Category" : property.Category, section))
                entries.emplace_back(property.Key, property.Value);
        }
    }
    std::map<std::wstring, size_t> listed;
    // Positions will do here instead of serials, because properties are only appended from now on.
    for (size_t at = 0; at < Properties.size(); ++at) listed.emplace(Fold(Properties[at].ListedKey), at);
    std::vector<std::wstring> added;
    for (const auto& [key, value] : entries) {
        // File entries carry Key but are looked up by ListedKey. A property added as "a" whose Key
        // is now "b" is not found under "b", so a new one is appended and the old keeps its value.
        const auto [found, made] = listed.emplace(Fold(key), Properties.size());
        if (made) {
            Properties.push_back({nullptr, key, key, key, key, L"", value});
            added.push_back(key);
        } else {
            Properties[found->second].Value = value;
        }
    }
    IndexProperties();
    return added;
}

}  // namespace tolvan::plain
