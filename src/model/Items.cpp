#include "model/Items.h"

#include <windows.h>

#include "platform/ui/MessagePump.h"

namespace tolvan {

ItemOwner& Items::Owner() const {
    if (!m_Owner) throw Failure(kObjectNotSet);
    return *m_Owner;
}

// Categories go first, so that a member list that a host still holds keeps its entries, as texts.
void Items::Abandon() {
    m_Owner = nullptr;
    ClearCategories();
    ClearProperties();
}

// Properties.Add looks the category up before it asks the host and again after, so the one found last is
// tried first. It is the one listed under the key only while it is listed.
Category* Items::FindCategory(std::wstring_view key) const {
    if (key.empty()) return nullptr;
    if (m_LastFound && m_LastFound->ListedKey() == key) return m_LastFound;
    Category* found = m_Categories.Find(key);
    if (found) m_LastFound = found;
    return found;
}

bool Items::Add(const ComPtr<Property>& property) {
    if (Owner().EventBeforePropertyAdded(*property.Get())) return false;
    // Room to wait comes first: once the property is listed, nothing may fail before it waits to join.
    if (m_Joining.size() == m_Joining.capacity()) m_Joining.reserve(2 * m_Joining.size() + 1);
    Insert(property);
    if (Category* category = FindCategory(property->CategoryText())) {
        m_Joining.emplace_back(category, property.Get());
        if (property->CategoryText() != category->ListedKey())
            property->KeepCategory(std::wstring(category->ListedKey()));
    }
    property->SetRedraw(true);
    Owner().EventPropertyAdded(property->Key());
    return true;
}

bool Items::Add(const ComPtr<Category>& category) {
    if (Owner().EventBeforeCategoryAdded(*category.Get())) return false;
    Insert(category);
    category->SetRedraw(true);
    Owner().EventCategoryAdded(category->Key());
    return true;
}

void Items::Insert(const ComPtr<Property>& property) {
    if (!m_Owner) throw Failure(kObjectNotSet);
    m_Properties.Add(*this, property);
    RowsChanged();
}

void Items::Insert(const ComPtr<Category>& category) {
    if (!m_Owner) throw Failure(kObjectNotSet);
    m_Categories.Add(*this, category);
    RowsChanged();
}

// Should memory run out, those that joined wait no longer. The list goes once it is taken, so that a filled
// grid keeps no room for its next fill.
void Items::JoinWaiting() {
    if (m_Joining.empty()) return;
    for (const auto& [category, property] : m_Joining) category->Members().Expect();
    size_t joined = 0;
    try {
        for (; joined < m_Joining.size(); ++joined) {
            const auto [category, property] = m_Joining[joined];
            category->Members().Admit(*property);
        }
    } catch (...) {
        m_Joining.erase(m_Joining.begin(), m_Joining.begin() + static_cast<ptrdiff_t>(joined));
        throw;
    }
    m_Joining = {};
}

void Items::Remove(Property& property) {
    JoinWaiting();
    if (Category* category = FindCategory(property.CategoryText())) category->Members().Leave(property);
    Removed(m_Properties.Remove(property));
}

void Items::Remove(Category& category) {
    category.Members().KeepAsTexts();
    if (&category == m_LastFound) m_LastFound = nullptr;
    Removed(m_Categories.Remove(category));
}

void Items::ClearProperties() {
    m_Joining.clear();
    const auto cleared = m_Properties.Clear();
    for (const ComPtr<Category>& category : m_Categories.InOrderOfAdding()) category->Members().Clear();
    Removed(false);
}

// A member list that nobody else can reach dies with its category, and needs no texts of its own.
void Items::ClearCategories() {
    JoinWaiting();
    for (const ComPtr<Category>& category : m_Categories.InOrderOfAdding()) {
        if (category->IsShared() || category->Members().IsShared()) category->Members().KeepAsTexts();
    }
    const auto cleared = m_Categories.Clear();
    m_LastFound = nullptr;
    Removed(false);
}

// A look at the message queue costs the system more than a dozen removals, so while a host removes many items
// the waiting messages are handled once a frame, not at every removal.
void Items::Removed(bool entriesAfter) {
    RowsChanged();
    if (m_Owner) m_Owner->ItemsRemoved();
    if (!entriesAfter) return;
    const unsigned long long now = GetTickCount64();
    if (now - m_PumpedAt < kPumpInterval) return;
    m_PumpedAt = now;
    PumpMessages();
}

void Items::Sort() {
    const bool properties = m_Properties.Sort();
    if (m_Categories.Sort() || properties) RowsChanged();
}

// A host that opens and closes without ever showing the rows makes them anew once.
void Items::OpeningChanged(Category& category) {
    if (m_Openings.size() > m_Categories.Count()) return RowsChanged();
    m_Openings.emplace_back(&category);
}

ComPtr<Property> NewProperty(std::wstring_view key, std::wstring_view name) {
    auto property = Make<Property>();
    property->SetKeyAndName(key, name);
    property->Value = Variant::EmptyText();
    property->Enabled = true;
    property->AllowEdit = true;
    return property;
}

ComPtr<Category> NewCategory(std::wstring_view key, std::wstring_view name, bool opened) {
    auto category = Make<Category>();
    category->SetKeyAndName(key, name);
    category->Enabled = true;
    category->SetOpened(opened);
    return category;
}

}  // namespace tolvan
