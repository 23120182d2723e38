/*
 * Builds the object model with the test as its owner, so that callbacks meant for a grid end up in
 * the test. Tests act through the late-bound facades properties and categories, then look at the
 * shared Items directly through Lists and Members. Callbacks are recorded as texts and passed on
 * to replaceable handlers, and repaints are counted.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "model/Categories.h"
#include "model/Properties.h"
#include "platform/gdi/Font.h"
#include "support/Reports.h"
#include "support/Scripted.h"

namespace tolvan {

// The object model behind its two facades, with the test itself in the place of the grid.
class ItemsFixture : public testing::Test, ItemOwner {
protected:
    // Items was given this fixture as its owner. It is told to let go here, while the members that
    // the callbacks use still exist.
    ~ItemsFixture() override { items->Abandon(); }

    Scripted AddProperty(const wchar_t* key, const Variant& category = Variant::Missing()) const {
        return properties.Child(L"Add", key, key, L"", L"", cActionEdit, category);
    }

    void AddCategories(const Texts& keys) const {
        for (const std::wstring& key : keys) categories.Do(L"Add", key, key);
    }

    // The category must exist, as the result of the search is used unchecked.
    std::wstring Members(const wchar_t* category) const {
        return items->FindCategory(category)->GetPropertiesKey();
    }

    // The collection, the index and the member lists on one line, like "a b / a b / c1:a| c2:b|".
    std::wstring Lists() const {
        std::wstring text;
        for (const auto& property : items->PropertyCollection().InOrderOfAdding())
            text.append(property->ListedKey()) += L' ';
        text += L"/ ";
        for (const auto& entry : items->PropertyCollection().Index())
            text.append(entry.Item->ListedKey()) += L' ';
        text += L'/';
        for (const auto& entry : items->CategoryCollection().Index())
            (text += L' ').append(entry.Item->ListedKey()).append(L":") += entry.Item->GetPropertiesKey();
        return text;
    }

    // Leaves the list empty, so each call returns only what has happened since the last one.
    Texts TakeEvents() { return std::exchange(m_Events, {}); }

    // The host's handlers; true cancels.
    std::function<bool(const Scripted&)> beforeAdded = [](const Scripted&) { return false; };
    std::function<void()> added = [] {};

    int redraws = 0;
    const Font formFont{L"Tahoma", 8.25};
    // The order of declaration matters: both facades are built from items, and members are
    // initialized from top to bottom.
    const ComPtr<Items> items = Make<Items>(static_cast<ItemOwner&>(*this));
    const Scripted properties{Variant(Make<Properties>(*items.Get()).Get())};
    const Scripted categories{Variant(Make<Categories>(*items.Get()).Get())};

private:
    bool EventBeforePropertyAdded(Property& property) override {
        // The event is noted before the handler runs, so whatever the handler sets off is listed
        // after it.
        m_Events.push_back(std::wstring(L"BeforePropertyAdded ").append(property.Key()));
        return beforeAdded(Scripted(Variant(&property)));
    }
    void EventPropertyAdded(std::wstring_view key) override {
        m_Events.push_back(std::wstring(L"PropertyAdded ").append(key));
        added();
    }
    bool EventBeforeCategoryAdded(Category& category) override {
        m_Events.push_back(std::wstring(L"BeforeCategoryAdded ").append(category.Key()));
        return beforeAdded(Scripted(Variant(&category)));
    }
    void EventCategoryAdded(std::wstring_view key) override {
        m_Events.push_back(std::wstring(L"CategoryAdded ").append(key));
        added();
    }
    // The font comes from a member, so a test can compare a property's font with the very object
    // of the form.
    Variant ParentFont() override { return formFont.ToVariant(); }
    void Redraw() override { ++redraws; }
    void ItemsRemoved() override {}

    Texts m_Events;
};

}  // namespace tolvan
