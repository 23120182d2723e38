#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvan::plain {

using Microsoft::WRL::ComPtr;

// What the collections of one grid should hold, kept the plainest way: vectors searched from the start.
// Objects are told apart by their IDispatch, which the model holds while they are in it, and compares.

bool SameKey(std::wstring_view a, std::wstring_view b);
std::wstring Fold(std::wstring_view key);

struct Property {
    ComPtr<IDispatch> Object;
    std::wstring ListedKey, Key;  // As added, and as Key reads now.
    std::wstring SortName, Name;
    std::wstring Category;  // As Category reads, as a text.
    std::wstring Value;
    unsigned Serial = 0;  // Tells it apart where the object is not known yet.
};

struct Entry {
    std::wstring Key;
    std::optional<std::wstring> CollectionKey;
    IDispatch* Member = nullptr;  // The property that joined, or null for a text that the host put in.
};

struct MemberList {
    ComPtr<IDispatch> Object;
    std::vector<Entry> Entries;
};

struct Category {
    ComPtr<IDispatch> Object;
    std::wstring ListedKey, Key;
    std::wstring SortName, Name;
    bool Opened = true;
    std::shared_ptr<MemberList> Members;
};

// A row as the arrow keys select it: a category's header or a property.
struct Row {
    IDispatch* Object;
    bool Header;
    std::wstring SortName;
    bool operator==(const Row&) const = default;
};

struct Grid {
    std::vector<Property> Properties;
    std::vector<Category> Categories;
    std::vector<std::shared_ptr<MemberList>> Detached;  // Lists that a host holds of categories gone.
    bool Categorized = false;

    // The lists of the categories, then those that a host holds of categories gone; null past the last.
    size_t Lists() const { return Categories.size() + Detached.size(); }
    MemberList* List(size_t target) const;
    // The entries of all of them.
    size_t Entries() const;

    // A large grid is searched for a key often, so its properties change through these.
    void AddProperty(Property property);
    void RemoveProperty(size_t at);
    void ClearProperties();
    std::optional<size_t> FindProperty(std::wstring_view key) const;
    std::optional<size_t> FindCategory(std::wstring_view key) const;

    // A property that joins its category's list, unless a text of its key stands there.
    void Join(const Property& property);
    // Takes the property's entry and every text of its key out of the list of the category it names.
    void Leave(const Property& property);
    // The lists of the categories that go keep their entries as texts.
    void Detach(Category& category);

    // In the order that Update promises; rows of equal names may stand in any order among themselves.
    std::vector<Row> Rows() const;

    // Whether two properties have the same Key by now, or, for a data file, two categories.
    bool KeysRepeat(bool categoriesToo) const;
    // The grid as a data file saved and read again leaves it, with the items not yet made.
    void ReadBackDataFile();
    // The keys that an INI export and import add, in order, after giving every other property its value.
    std::vector<std::wstring> ReadBackIni();

private:
    void IndexProperties();

    std::map<std::wstring, unsigned> m_Listed;  // The serial of each folded key.
    unsigned m_Serials = 0;
};

// Rows that differ only in the order of equal names are the same.
std::vector<Row> Normalized(std::vector<Row> rows);

}  // namespace tolvan::plain
